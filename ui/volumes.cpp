// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/volumes.h"

#include <QStorageInfo>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace ui {

namespace {

// The kernel's table of this process's mounts: it changes exactly when a volume comes or goes.
std::string mount_table() {
    std::ifstream table("/proc/self/mountinfo");
    return {std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<std::string> list_volume_roots() {
    std::vector<std::string> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid()) continue;
        std::string root = volume.rootPath().toStdString();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    std::string system_root = QStorageInfo::root().rootPath().toStdString();
    // In a chroot the root is no mount of its own, and Qt names it with an empty path.
    if (system_root.empty()) system_root = "/";
    roots.erase(std::remove(roots.begin(), roots.end(), system_root), roots.end());
    std::sort(roots.begin(), roots.end());
    roots.insert(roots.begin(), system_root);
    return roots;
}

// Listing asks every volume for its state, tens of milliseconds on a desktop with many mounts; reading the
// mount table costs microseconds. The list is kept until the table changes; without a table it is listed
// every time.
std::vector<std::string> volume_roots() {
    static std::string listed_for;
    static std::vector<std::string> roots;
    std::string table = mount_table();
    if (table.empty() || table != listed_for) {
        roots = list_volume_roots();
        listed_for = std::move(table);
    }
    return roots;
}

std::string volume_of(const std::string& path, const std::vector<std::string>& roots) {
    std::string best;
    for (const std::string& root : roots) {
        const bool inside = path.compare(0, root.size(), root) == 0 &&
                            (path.size() == root.size() || root.back() == '/' || path[root.size()] == '/');
        if (inside && root.size() > best.size()) best = root;
    }
    return best.empty() && !roots.empty() ? roots.front() : best;
}

}  // namespace ui
