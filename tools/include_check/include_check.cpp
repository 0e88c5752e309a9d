// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the #include lines of the sources and fails on what breaks the layers: a cycle between folders, a
// layer including one above it, and game/ including any Qt header. Prints each fault and the edges behind it.
// Usage: deltsar-include-check ROOT
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers whose files make the game, top to bottom: each includes only those below it. Tools, tests and
// benchmarks sit above them all, and the check reads none of them.
const std::vector<std::string> kLayers{"app", "screens", "game", "art", "ui", "base"};
const std::vector<std::string> kAboveAll{"tools", "tests", "bench"};

using Edges = std::map<std::string, std::map<std::string, std::string>>;  // from, to, an example include

// The whole path of the parent counts as the folder, so "ui/qt/form_window.h" gives "ui/qt", a
// node apart from "ui". A bare file name gives an empty string.
std::string folder_of(const fs::path& relative) {
    return relative.parent_path().generic_string();
}

// The slash keeps apart folders that merely begin alike: "game/map" lies under "game", "games"
// does not.
bool starts_with_folder(const std::string& folder, const std::string& top) {
    return folder == top || folder.starts_with(top + "/");
}

// The layer's place from the top, 0 for the first layer and -1 above them all; none for a folder of no layer.
std::optional<int> layer_of(const std::string& folder) {
    for (const std::string& top : kAboveAll) {
        if (starts_with_folder(folder, top)) return -1;
    }
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        if (starts_with_folder(folder, kLayers[i])) return static_cast<int>(i);
    }
    return std::nullopt;
}

struct Faults {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

void read_includes(const fs::path& root, const fs::path& file, Edges& edges, Faults& faults) {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex angled(R"(^\s*#\s*include\s*<(Q[A-Za-z]*)[/>])");
    const fs::path relative = fs::relative(file, root);
    const std::string from = folder_of(relative);
    const bool in_game = starts_with_folder(from, "game");
    const auto from_layer = layer_of(from);
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, angled) && in_game) {
            faults.add(relative.generic_string() + " includes the Qt header <" + match[1].str() + ">");
        }
        if (!std::regex_search(line, match, quoted)) continue;
        const std::string to = folder_of(match[1].str());
        if (to.empty() || to == from) continue;
        edges[from].emplace(to, relative.generic_string() + ": " + match[1].str());
        const auto to_layer = layer_of(to);
        if (to_layer && from_layer && *to_layer < *from_layer)
            faults.add(relative.generic_string() + " reaches up into " + to + ": " + match[1].str());
    }
}

// Tarjan's strongly connected components: each with more than one folder is a cycle.
struct Cycles {
    const Edges& edges;
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> on_stack;
    std::vector<std::vector<std::string>> found;
    int next = 0;

    // index is the order of first visit, low the smallest index found to be reachable among
    // folders still on the stack. With game -> ui and ui -> game, game gets 0 and ui 1; the edge
    // back lowers ui's low to 0, so ui returns without closing anything, and game, still at 0,
    // pops both as one component.
    void visit(const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        on_stack.insert(v);
        // A folder that is included but includes no other has no entry in edges.
        if (auto out = edges.find(v); out != edges.end()) {
            for (const auto& [w, example] : out->second) {
                if (!index.contains(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (on_stack.contains(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        // Whatever lies above v on the stack belongs to its component, and v comes off last.
        do {
            w = stack.back();
            stack.pop_back();
            on_stack.erase(w);
            component.push_back(w);
        } while (w != v);
        if (component.size() > 1) found.push_back(component);
    }
};

void report_cycles(const Edges& edges, Faults& faults) {
    Cycles cycles{edges};
    for (const auto& [from, out] : edges) {
        // One visit covers all folders reachable from its start, so only those not yet reached
        // need a new one.
        if (!cycles.index.contains(from)) cycles.visit(from);
    }
    for (auto& component : cycles.found) {
        // The search leaves the members in stack order; sorting makes the report easier to compare
        // from run to run.
        std::sort(component.begin(), component.end());
        const std::set<std::string> members(component.begin(), component.end());
        std::string line = "a cycle between";
        for (const std::string& folder : component) line += " " + folder;
        for (const std::string& from : component) {
            // at finds its key here: a folder in a component of two or more has at least one edge
            // leading out.
            for (const auto& [to, example] : edges.at(from)) {
                if (members.contains(to)) line += "\n    " + from + " -> " + to + " (" + example + ")";
            }
        }
        faults.add(line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: deltsar-include-check ROOT\n";
        return 2;
    }
    const fs::path root = fs::canonical(argv[1]);
    Edges edges;
    Faults faults;
    for (const std::string& top : kLayers) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                read_includes(root, entry.path(), edges, faults);
        }
    }
    report_cycles(edges, faults);
    for (const std::string& fault : faults.lines) std::cout << fault << "\n";
    std::cout << "include check: " << faults.lines.size() << " faults\n";
    return faults.lines.empty() ? 0 : 1;
}
