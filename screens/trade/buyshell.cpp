#include "screens/trade/buyshell.h"

#include <array>

namespace {
constexpr int kRowH = 28;
constexpr int kFrameW = 250;
}  // namespace

buyshell::buyshell()
    : Form(kName, "Купля/Продажа", {3 * kFrameW + 32, 330}, {.close_box = false, .task_bar_entry = false}) {
    const int frame_h = static_cast<int>(kBuildings) * kRowH + 30;
    auto* frmkp = add<ui::Frame>("frmkp", ui::Rect{8, 8, kFrameW, frame_h}, nullptr, "Производство");
    auto* frame2 =
        add<ui::Frame>("Frame2", ui::Rect{16 + kFrameW, 8, kFrameW, frame_h}, nullptr, "Личное имущество");
    auto* frame1 = add<ui::Frame>("Frame1", ui::Rect{24 + 2 * kFrameW, 8, kFrameW, frame_h}, nullptr,
                                  "Личное подчинение");
    for (BuildingIndex b : kAllBuildings) {
        add_row(frmkp, static_cast<int>(b), std::string(info(b).key), std::string(info(b).caption),
                std::string(info(b).price_var), false);
    }
    for (PossessionIndex p : kAllPossessions) {
        add_row(frame2, static_cast<int>(p), std::string(info(p).key), std::string(info(p).caption),
                "cena" + std::string(info(p).key), false);
    }
    // The three decorations are the first three possessions, the ones the social ladder asks for first.
    constexpr std::array<const char*, 3> kDecorations{"possession_motorcycle", "possession_car",
                                                      "possession_house"};
    for (int i = 0; i < 3; ++i) {
        add<ui::Picture>("Image" + std::to_string(i + 1), ui::Rect{4, 186 + i * 28, 24, 24}, frame2,
                         kDecorations[static_cast<std::size_t>(i)]);
    }
    add_row(frame1, 0, "raboci", "Рабочий", "cenarabochego", true);
    for (StaffIndex s : kAllStaff) {
        add_row(frame1, 1 + static_cast<int>(s), std::string(info(s).key), std::string(info(s).caption),
                "cena" + std::string(info(s).key), false);
    }
    auto* hint_line = add<ui::TextField>("txthelp", ui::Rect{8, frame_h + 16, 3 * kFrameW + 16, 24}, nullptr,
                                         ui::TextFieldStyle{.read_only = true, .window_background = true});
    hint_line->set_accessible_name("Подсказка");
    wire_deals();
    wire_hints();
}

void buyshell::add_row(ui::Control* frame, int row, const std::string& key, const std::string& caption,
                       const std::string& price_var, bool worker_row) {
    const int y = 22 + row * kRowH;
    if (worker_row) {
        add<ui::Button>("cmdrabocisell", ui::Rect{6, y, 24, 24}, frame, "-");
    } else {
        add<ui::CheckBox>("chk" + key, ui::Rect{8, y + 2, 20, 20}, frame, "");
    }
    add<ui::Button>("cmd" + key, ui::Rect{34, y, 110, 24}, frame, caption);
    auto* field =
        add<ui::TextField>("txt" + price_var, ui::Rect{150, y + 2, 92, 20}, frame,
                           ui::TextFieldStyle{.read_only = true, .border = false, .window_background = true});
    price_fields_[std::string_view(field->name()).substr(3)] = field;
    field->set_accessible_name(caption + ": цена");
}

ui::CheckBox* buyshell::box(BuildingIndex b) const {
    return static_cast<ui::CheckBox*>(control("chk" + std::string(info(b).key)));
}
ui::CheckBox* buyshell::box(PossessionIndex p) const {
    return static_cast<ui::CheckBox*>(control("chk" + std::string(info(p).key)));
}
ui::CheckBox* buyshell::box(StaffIndex s) const {
    return static_cast<ui::CheckBox*>(control("chk" + std::string(info(s).key)));
}
ui::TextField* buyshell::price_field(std::string_view price_var) const {
    const auto it = price_fields_.find(price_var);
    return it == price_fields_.end() ? nullptr : it->second;
}
