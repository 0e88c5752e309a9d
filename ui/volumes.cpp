#include "ui/volumes.h"

#include <QStorageInfo>
#include <algorithm>

namespace ui {

std::vector<std::string> volume_roots() {
    std::vector<std::string> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid()) continue;
        std::string root = volume.rootPath().toStdString();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    const std::string system_root = QStorageInfo::root().rootPath().toStdString();
    roots.erase(std::remove(roots.begin(), roots.end(), system_root), roots.end());
    std::sort(roots.begin(), roots.end());
    roots.insert(roots.begin(), system_root);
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
