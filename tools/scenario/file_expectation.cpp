// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "tools/scenario/runner.h"
#include "tools/scenario/values.h"

namespace scenario {

namespace {

// The bytes of line `number` (from 1) of a file whose lines end in CR LF, or nothing past its end.
std::optional<std::string> line_bytes(const std::string& content, long long number) {
    // For "ab", CR LF, "cd", CR LF and number 2, start moves from 0 to 4, the next CR LF is found
    // at 6, and "cd" is returned.
    std::size_t start = 0;
    for (long long i = 1; i < number; ++i) {
        start = content.find("\r\n", start);
        if (start == std::string::npos) return std::nullopt;
        start += 2;
    }
    const std::size_t end = content.find("\r\n", start);
    // Text after the last CR LF does not count as a line, so an unfinished last line gives
    // nothing.
    if (end == std::string::npos) return std::nullopt;
    return content.substr(start, end - start);
}

std::string hex(const std::string& bytes) {
    std::ostringstream out;
    for (const char b : bytes) {
        if (out.tellp() > 0) out << ' ';
        // setw holds for a single output and is therefore set again for each byte. Without the
        // step through unsigned char, a byte such as E0 could be negative and print as FFFFFFE0.
        out << std::uppercase << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<int>(static_cast<unsigned char>(b));
    }
    return out.str();
}

// The bytes written as blank-separated hexadecimal pairs, or nothing if the text is not in that form.
std::optional<std::string> from_hex(const std::string& text) {
    std::istringstream in(text);
    std::string bytes;
    std::string pair;
    while (in >> pair) {
        // This test lets stoi below run without throwing: it sees exactly two hexadecimal digits,
        // at most FF.
        if (pair.size() != 2 || pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    return bytes;
}

// The names of the regular files of a folder, in the order of their bytes, as the dialog's list shows them.
std::vector<std::string> files_of(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& name : names) all += (all.empty() ? "" : " ") + quoted(name);
    return all.empty() ? "no files" : all;
}

}  // namespace

// The files a folder holds, every one: their names are the game's words, read as the player's language
// has them, so they are texts the runner may leave unchecked.
void Runner::expect_folder(const std::vector<Token>& args) {
    std::vector<std::string> wanted;
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (!args[i].quoted)
            return fail("expect file \"FOLDER\" holds \"NAME\" ..., found the bare word " + args[i].text);
        wanted.push_back(args[i].text);
    }
    const std::vector<std::string> found = files_of(args[1].text);
    if (!text_holds(found == wanted))
        fail("the folder " + quoted(args[1].text) + " holding " + joined(wanted) + ", found " +
             joined(found));
}

void Runner::expect_file(const std::vector<Token>& args) {
    if (args.size() >= 3 && args[1].quoted && !args[2].quoted && args[2].text == "holds")
        return expect_folder(args);
    if (args.size() == 4 && args[1].quoted && args[2].text == "exists" && !args[3].quoted &&
        (args[3].text == "yes" || args[3].text == "no")) {
        std::error_code error;
        const bool exists = std::filesystem::exists(std::filesystem::symlink_status(args[1].text, error));
        if (exists != (args[3].text == "yes"))
            fail("a file " + quoted(args[1].text) + (exists ? " absent, found it there" : ", found none"));
        return;
    }
    const auto number = args.size() == 6 ? parse_integer(args[3].text) : std::nullopt;
    const bool contains = args.size() == 6 && args[4].text == "contains";
    const auto wanted = args.size() != 6 ? std::nullopt
                        : contains       ? std::optional(args[5].text)
                                         : from_hex(args[5].text);
    if (!number || *number < 1 || !wanted || !args[1].quoted || args[2].text != "line" ||
        (args[4].text != "bytes" && !contains))
        return fail("expect file \"PATH\" line N bytes \"HEX ...\", found another form");
    std::ifstream in(args[1].text, std::ios::binary);
    if (!in) return fail("a file " + quoted(args[1].text) + ", found none");
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto found = line_bytes(content, *number);
    const std::string subject = "line " + args[3].text + " of " + quoted(args[1].text);
    if (!found) return fail(subject + ", found the file shorter");
    if (contains) {
        if (!text_holds(found->find(*wanted) != std::string::npos))
            fail(subject + " with " + quoted(*wanted) + ", found " + quoted(*found));
        return;
    }
    if (*found != *wanted) fail(subject + " " + quoted(hex(*wanted)) + ", found " + quoted(hex(*found)));
}

}  // namespace scenario
