#include "ui/qt/drawings.h"

#include <map>

namespace ui::qt {

namespace {
std::map<std::string, Drawing>& registry() {
    static std::map<std::string, Drawing> drawings;
    return drawings;
}
}  // namespace

const Drawing* find_drawing(const std::string& key) {
    const auto it = registry().find(key);
    return it == registry().end() ? nullptr : &it->second;
}

void register_drawing(const std::string& key, Drawing drawing) {
    registry()[key] = std::move(drawing);
}

}  // namespace ui::qt
