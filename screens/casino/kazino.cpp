// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/casino/kazino.h"

#include <string>

#include "base/number_text.h"
#include "base/say.h"
#include "screens/module1.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

namespace {

using namespace ui::metrics;

// Wide enough that the lohotron's caption keeps the margin in a font one size larger.
constexpr ui::Size kCasinoSize{720, 424};

using ui::metrics::kMargin;

constexpr int kFirstRowY = 76;
constexpr int kRowPitch = 44;
constexpr int kChipSide = 34;

// The chip rows' columns, left to right: picture, price, "Купить", units, chips; then the lines and the
// total.
constexpr int kPriceX = kMargin + kChipSide + 3;
constexpr int kPriceW = 64;  // the widest price in either language, "$300,000"
// Each column starts where the one before it ends, so widening one pushes the rest to the right.
constexpr int kBuyX = kPriceX + kPriceW + 2;
constexpr int kBuyW = 60;
constexpr int kUnitsX = kBuyX + kBuyW + 4;
constexpr int kUnitsW = 36;
constexpr int kChipsX = kUnitsX + kUnitsW + 4;
constexpr int kChipsW = 44;
constexpr int kWiresX = kChipsX + kChipsW;
constexpr int kWiresW = 12;
constexpr int kTotalX = kWiresX + kWiresW;
// The columns together end at kMargin + 303, while the betting grid starts at a fixed x of 322.
// Any widening has to fit in what the margin leaves between them.
constexpr int kTotalW = 40;

// Counted up from the form's foot, so the hint line and the exit button above it follow a change
// of height.
constexpr int kHintTop = kCasinoSize.h - kMargin - kRowHeight;
constexpr int kExitW = 250;

constexpr int kLabelH = 18;

// A control `height` tall standing on a row's middle line, as its chip picture does.
constexpr int on_row(int row_y, int height) {
    // For the first row and a chip picture, 76 + (44 - 34) / 2 = 81. An odd remainder rounds down,
    // and a control taller than the pitch would start above its row.
    return row_y + (kRowPitch - height) / 2;
}

std::string field_name(const ChipOffer& offer, const char* suffix) {
    return "txt" + std::string(offer.key) + suffix;
}

}  // namespace

// Only lays the form out; begin() must follow to start the visit and fill the figures. With no
// close box, the exit button and its cash_out() are the way out the form offers.
kazino::kazino()
    : Form(kName, words::say("kazino", "Казино"), kCasinoSize,
           {.close_box = false, .task_bar_entry = false}) {
    build_chip_counter();
    build_betting_table();
    build_lohotron();
    expose_variables();
}

// Hands out addresses inside visit_, so the visit has to be changed in place and stay a member of
// this form for as long as the names are in use.
void kazino::expose_variables() {
    expose("nal", &visit_.nal);
    for (ChipUnit unit : kAllChipUnits) {
        const std::string key(info(unit).key);
        expose("call" + key, &visit_.chips.call[unit]);
        expose("cs" + key, &visit_.chips.cs[unit]);
    }
    expose("fishki", &visit_.fishki);
    expose("stavki", &visit_.stavki);
    // Every slot is exposed, including slot 0, which the betting grid does not use.
    for (std::size_t slot = 0; slot < visit_.stavka.size(); ++slot)
        expose(ui::array_element("stavka", static_cast<int>(slot)), &visit_.stavka[slot]);
    expose("vipalo", &visit_.vipalo);
}

// The chip counter: cash, the six offers, the counters and the lines that lead to their total.
void kazino::build_chip_counter() {
    lbldeneg = add<ui::Label>("lbldeneg", ui::Rect{kMargin, kMargin + kLabelDrop, 48, kLabelH}, nullptr,
                              words::say("kazino", "Денег:  "));
    txtnal = add<ui::TextField>("txtnal", ui::Rect{kMargin + 50, kMargin, 110, kFieldHeight}, nullptr,
                                ui::fields::kFigure);
    txtnal->set_accessible_name(words::say("kazino", "Денег"));
    add<ui::Label>("lblobmen", ui::Rect{kMargin, 40, 240, 18}, nullptr,
                   words::say("kazino", "Обменять деньги на фишки:"));
    add<ui::Label>("lblvsego", ui::Rect{kUnitsX, 58, 130, 18}, nullptr,
                   words::say("kazino", "Всего:      Сумма:"));
    for (ChipUnit unit : kAllChipUnits) {
        const ChipOffer& offer = info(unit);
        // The unit's numeric value is its row, so the six units must run from 0 to 5 without gaps:
        // unit 2 stands at 76 + 88 = 164, and the last row ends at 340.
        const int y = kFirstRowY + kRowPitch * static_cast<int>(unit);
        add<ui::Picture>("picfishki" + std::string(offer.key),
                         ui::Rect{kMargin, on_row(y, kChipSide), kChipSide, kChipSide}, nullptr,
                         std::string(offer.drawing));
        add<ui::Label>("lblcena" + std::string(offer.key),
                       ui::Rect{kPriceX, on_row(y, kFieldHeight) + kLabelDrop, kPriceW, kLabelH}, nullptr,
                       base::money_text(offer.price));
        auto* buy_button = add<ui::Button>(std::string(offer.button),
                                           ui::Rect{kBuyX, on_row(y, kButtonHeight), kBuyW, kButtonHeight},
                                           nullptr, words::say("kazino", "Купить"));
        // The unit is captured by value because the loop variable is gone by the time the button
        // is pressed.
        buy_button->on_click = [this, unit] { buy(unit); };
        buy_button->set_accessible_name(words::say("kazino", "Купить %n фишек за %1", nullptr, offer.size)
                                            .arg(base::money_text(offer.price)));
        // Kept by unit, as are the chip fields below, so that proverka() can write each row's
        // figures later.
        unit_fields[unit] = add<ui::TextField>(
            field_name(offer, "call"), ui::Rect{kUnitsX, on_row(y, kFieldHeight), kUnitsW, kFieldHeight},
            nullptr, ui::fields::kFigure);
        unit_fields[unit]->set_accessible_name(
            words::say("kazino", "Куплено наборов по %n фишек", nullptr, offer.size));
        chip_fields[unit] = add<ui::TextField>(
            field_name(offer, "cs"), ui::Rect{kChipsX, on_row(y, kFieldHeight), kChipsW, kFieldHeight},
            nullptr, ui::fields::kFigure);
        chip_fields[unit]->set_accessible_name(
            words::say("kazino", "Фишек в наборах по %n фишек", nullptr, offer.size));
    }
    // The lines meet halfway down the six rows, where the total stands.
    add<ui::Picture>("picprovoda", ui::Rect{kWiresX, kFirstRowY, kWiresW, kRowPitch * 6}, nullptr,
                     "casino_wires");
    // Three of the six rows lie above the centre, which puts it at 76 + 132 = 208, level with the
    // middle of the lines' picture.
    txtcall = add<ui::TextField>(
        "txtcall", ui::Rect{kTotalX, kFirstRowY + kRowPitch * 3 - kFieldHeight / 2, kTotalW, kFieldHeight},
        nullptr, ui::fields::kFigure);
    txtcall->set_accessible_name(words::say("kazino", "Всего фишек"));
    add<ui::Button>("cmdexit",
                    ui::Rect{kCasinoSize.w - kMargin - kExitW, kHintTop - kSpacing - kButtonHeight, kExitW,
                             kButtonHeight},
                    nullptr, words::say("kazino", "Обменять фишки и уйти"))
        ->on_click = [this] { cash_out(); };
    // The hint line at the foot, as on the other screens; the game never fills it.
    add<ui::TextField>("Text1", ui::Rect{kMargin, kHintTop, kCasinoSize.w - 2 * kMargin, kRowHeight}, nullptr,
                       ui::fields::kHintLine)
        ->set_accessible_name(words::say("kazino", "Строка внизу"));
}

// proverka() comes second because it copies to the screen what begin_visit() has just set.
void kazino::begin(i32 cash, i32 entrance) {
    begin_visit(visit_, cash, entrance, random_source());
    proverka();
}

// Brings the screen in line with visit_ and is called after each change to it. Fields are only
// written here, never read back, so visit_ remains the one source of the figures.
void kazino::proverka() {
    lbldeneg->set_caption(words::say("kazino", "Денег:"));
    txtnal->set_number(visit_.nal);
    // The main screen's cash follows every refresh, not just the exit.
    effects().show_cash(visit_.nal);
    // Has to run before the lines below, so that the chip fields and the total show the visit as
    // it stands after the count.
    count_chips(visit_);
    for (ChipUnit unit : kAllChipUnits) {
        unit_fields[unit]->set_number(visit_.chips.call[unit]);
        chip_fields[unit]->set_number(visit_.chips.cs[unit]);
    }
    txtcall->set_number(visit_.fishki);
}

void kazino::buy(ChipUnit unit) {
    // A refused purchase leaves the screen as it was, with no message.
    if (buy_chips(visit_, unit)) proverka();
}

// The form is hidden, not destroyed: casino_visit() still finds it by name afterwards, reads its
// visit for leave_casino() and only then discards it.
void kazino::cash_out() {
    effects().show_cash(money_out());
    hide();
}

// An empty notice shows nothing, so callers can pass on a result without testing it first.
void kazino::tell(CasinoNotice notice) {
    if (notice) ui::message_box(notice.text, notice.title);
}
