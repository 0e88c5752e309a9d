#include "screens/trade/birja.h"

#include <array>

#include "screens/trade/exchange_rows.h"

namespace {
constexpr int kRowH = 28;
// The five figures in their column order on the screen.
constexpr std::array<std::string_view, 5> kColumns{"dahod", "stoimost", "stoimostakcii", "prodazaakcii",
                                                   "pr"};
constexpr std::array<int, 5> kColumnX{176, 290, 410, 520, 630};
constexpr std::array<int, 5> kColumnW{104, 110, 100, 100, 60};
}  // namespace

birja::birja() : Form(kName, "Биржа", {716, 392}, {.close_box = true, .task_bar_entry = false}) {
    auto* frame = add<ui::Frame>("frmbirza", ui::Rect{8, 8, 700, 342}, nullptr, "Биржа");
    add<ui::Label>(
        "Label1", ui::Rect{8, 20, 684, 18}, frame,
        "Компания             | доход в сезон  |   состояние компании   |        купля       |       "
        "продажа   |  %акций");
    for (CompanyIndex c : kAllCompanies) {
        const int y = 42 + static_cast<int>(c) * kRowH;
        const std::string stem(exchange_row(c).button_stem);
        add<ui::Button>("cmd" + stem + "m", ui::Rect{8, y, 26, 24}, frame, "-");
        add<ui::Button>("cmd" + stem + "p", ui::Rect{38, y, 130, 24}, frame, std::string(info(c).shown));
        for (std::size_t col = 0; col < kColumns.size(); ++col) {
            add<ui::TextField>(
                "txt" + std::string(kColumns[col]) + std::string(info(c).key),
                ui::Rect{kColumnX[col], y + 2, kColumnW[col], 20}, frame,
                ui::TextFieldStyle{.read_only = true, .border = false, .window_background = true});
        }
    }
    add<ui::TextField>("txthelp", ui::Rect{8, 358, 700, 24}, nullptr,
                       ui::TextFieldStyle{.read_only = true, .window_background = true});
}

ui::TextField* birja::figure_field(std::string_view figure, CompanyIndex c) const {
    return static_cast<ui::TextField*>(control("txt" + std::string(figure) + std::string(info(c).key)));
}
