// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/trade/buyshell.h"

#include <array>
#include <string>

#include "base/say.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"

namespace {

using namespace ui::metrics;

// Lays out the buy/sell screen as three frames side by side, with a hint line under them. The
// constructor sends each item through add_row, which makes the row's sell control, buy button and
// price field and names them from the item's key and price variable. Those names are the link to
// the rest: box() finds the check boxes by them, and price_fields_ maps each price variable to its
// field. wire_deals and wire_hints come last, as they look up the finished controls.
constexpr int kFrameTop = 22;  // room for a frame's caption
constexpr int kRowH = kButtonHeight;
constexpr int kRowPitch = kRowH + kSpacing / 2;
constexpr int kBoxW = 24;
constexpr int kItemButtonW = 110;
constexpr int kPriceX = kMargin + kBoxW + kSpacing + kItemButtonW + kSpacing;
constexpr int kFrameW = kPriceX + kFigureWidth + kMargin;
constexpr int kPictureSide = kRowH;

constexpr int frame_x(int column) {
    return kMargin + column * (kFrameW + kSpacing);
}
// The last row's half gap is taken off before the bottom margin.
constexpr int frame_height(int rows) {
    return kFrameTop + rows * kRowPitch - kSpacing / 2 + kMargin;
}

constexpr int kWorkerRows = 1 + static_cast<int>(kStaffKinds);
// The first two frames share this height, so the possessions with the three decorations below them
// have to fit in kBuildings rows.
constexpr int kFrameH = frame_height(static_cast<int>(kBuildings));
constexpr int kHintTop = kMargin + kFrameH + kSpacing;
// frame_x(3) is where a fourth frame would start; less one gap it is the third frame's right edge.
constexpr ui::Size kSize{frame_x(3) - kSpacing + kMargin, kHintTop + kRowHeight + kMargin};

// An item's name on its buy button, from the game's table of items.
std::string item_caption(std::string_view caption) {
    // The copy gives the text the ending null that a string_view need not have.
    return words::say("items", std::string(caption).c_str());
}

}  // namespace

buyshell::buyshell()
    : Form(kName, words::say("buyshell", "Купля/Продажа"), kSize,
           {.close_box = false, .task_bar_entry = false}) {
    auto* frmkp = add<ui::Frame>("frmkp", ui::Rect{frame_x(0), kMargin, kFrameW, kFrameH}, nullptr,
                                 words::say("buyshell", "Производство"));
    auto* frame2 = add<ui::Frame>("Frame2", ui::Rect{frame_x(1), kMargin, kFrameW, kFrameH}, nullptr,
                                  words::say("buyshell", "Личное имущество"));
    // The staff frame holds its four rows and no empty ones.
    auto* frame1 = add<ui::Frame>("Frame1", ui::Rect{frame_x(2), kMargin, kFrameW, frame_height(kWorkerRows)},
                                  nullptr, words::say("buyshell", "Личное подчинение"));
    for (BuildingIndex b : kAllBuildings) {
        add_row(frmkp, static_cast<int>(b), std::string(info(b).key), item_caption(info(b).caption),
                std::string(info(b).price_var), false);
    }
    // The price variable is made from the key here and for the staff; buildings bring theirs in
    // the table.
    for (PossessionIndex p : kAllPossessions) {
        add_row(frame2, static_cast<int>(p), std::string(info(p).key), item_caption(info(p).caption),
                "cena" + std::string(info(p).key), false);
    }
    // The three decorations are the first three possessions, the ones the social ladder asks for first,
    // standing at the frame's left edge in the rows under the possessions.
    constexpr std::array<const char*, 3> kDecorations{"possession_motorcycle", "possession_car",
                                                      "possession_house"};
    for (int i = 0; i < 3; ++i) {
        const int row = static_cast<int>(kPossessions) + i;
        add<ui::Picture>("Image" + std::to_string(i + 1),
                         ui::Rect{kMargin, kFrameTop + row * kRowPitch, kPictureSide, kPictureSide}, frame2,
                         kDecorations[static_cast<std::size_t>(i)]);
    }
    // The workers take row 0, so the staff kinds start at row 1.
    add_row(frame1, 0, "raboci", words::say("buyshell", "Рабочий"), "cenarabochego", true);
    for (StaffIndex s : kAllStaff) {
        add_row(frame1, 1 + static_cast<int>(s), std::string(info(s).key), item_caption(info(s).caption),
                "cena" + std::string(info(s).key), false);
    }
    auto* hint_line =
        add<ui::TextField>("txthelp", ui::Rect{kMargin, kHintTop, kSize.w - 2 * kMargin, kRowHeight}, nullptr,
                           ui::fields::kHintLine);
    hint_line->set_accessible_name(words::say("buyshell", "Подсказка"));
    wire_deals();
    wire_hints();
}

void buyshell::add_row(ui::Control* frame, int row, const std::string& key, const std::string& caption,
                       const std::string& price_var, bool worker_row) {
    const int y = kFrameTop + row * kRowPitch;
    if (worker_row) {
        add<ui::Button>("cmdrabocisell", ui::Rect{kMargin, y, kBoxW, kRowH}, frame, "-");
    } else {
        // A 20 pixel box centred in the 24 pixel column: (24 - 20) / 2 = 2 from its left edge.
        add<ui::CheckBox>("chk" + key, ui::Rect{kMargin + 2, y + (kRowH - 20) / 2, 20, 20}, frame, "");
    }
    add<ui::Button>("cmd" + key, ui::Rect{kMargin + kBoxW + kSpacing, y, kItemButtonW, kRowH}, frame,
                    caption);
    auto* field = add<ui::TextField>(
        "txt" + price_var, ui::Rect{kPriceX, y + (kRowH - kFieldHeight) / 2, kFigureWidth, kFieldHeight},
        frame, ui::fields::kFigure);
    // The key is a view into the field's own name past "txt", so "txtcenarabochego" is found as
    // "cenarabochego". It must not view price_var, which the constructor passes as a temporary; it
    // holds while the field lives and keeps its name.
    price_fields_[std::string_view(field->name()).substr(3)] = field;
    field->set_accessible_name(words::say("buyshell", "%1: цена").arg(caption));
}

// The cast is unchecked and rests on add_row making every "chk" control a check box.
ui::CheckBox* buyshell::box(BuildingIndex b) const {
    return static_cast<ui::CheckBox*>(control("chk" + std::string(info(b).key)));
}
ui::CheckBox* buyshell::box(PossessionIndex p) const {
    return static_cast<ui::CheckBox*>(control("chk" + std::string(info(p).key)));
}
ui::CheckBox* buyshell::box(StaffIndex s) const {
    return static_cast<ui::CheckBox*>(control("chk" + std::string(info(s).key)));
}
// Gives null when no field shows that variable.
ui::TextField* buyshell::price_field(std::string_view price_var) const {
    const auto it = price_fields_.find(price_var);
    return it == price_fields_.end() ? nullptr : it->second;
}
