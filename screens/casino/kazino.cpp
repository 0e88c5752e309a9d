#include "screens/casino/kazino.h"

#include <string>

#include "screens/casino/cash_field.h"
#include "screens/module1.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"
#include "ui/number_text.h"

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
constexpr int kPriceW = 60;
constexpr int kBuyX = kPriceX + kPriceW + 2;
constexpr int kBuyW = 60;
constexpr int kUnitsX = kBuyX + kBuyW + 4;
constexpr int kUnitsW = 36;
constexpr int kChipsX = kUnitsX + kUnitsW + 4;
constexpr int kChipsW = 44;
constexpr int kWiresX = kChipsX + kChipsW;
constexpr int kWiresW = 12;
constexpr int kTotalX = kWiresX + kWiresW;
constexpr int kTotalW = 40;

constexpr int kHintTop = kCasinoSize.h - kMargin - kRowHeight;
constexpr int kExitW = 250;

constexpr int kLabelH = 18;

// A control `height` tall standing on a row's middle line, as its chip picture does.
constexpr int on_row(int row_y, int height) {
    return row_y + (kRowPitch - height) / 2;
}

std::string field_name(const ChipOffer& offer, const char* suffix) {
    return "txt" + std::string(offer.key) + suffix;
}

}  // namespace

kazino::kazino() : Form(kName, "Казино", kCasinoSize, {.close_box = false, .task_bar_entry = false}) {
    build_chip_counter();
    build_betting_table();
    build_lohotron();
    expose_variables();
}

void kazino::expose_variables() {
    expose("nal", &nal);
    for (ChipUnit unit : kAllChipUnits) {
        const std::string key(info(unit).key);
        expose("call" + key, &chips.call[unit]);
        expose("cs" + key, &chips.cs[unit]);
    }
    expose("fishki", &fishki);
    expose("stavki", &stavki);
    for (std::size_t slot = 0; slot < stavka.size(); ++slot)
        expose(ui::array_element("stavka", static_cast<int>(slot)), &stavka[slot]);
    expose("vipalo", &vipalo);
}

// The chip counter: cash, the six offers, the counters and the lines that lead to their total.
void kazino::build_chip_counter() {
    lbldeneg =
        add<ui::Label>("lbldeneg", ui::Rect{kMargin, kMargin + kLabelDrop, 48, kLabelH}, nullptr, "Денег:  ");
    txtnal = add<ui::TextField>("txtnal", ui::Rect{kMargin + 50, kMargin, 110, kFieldHeight}, nullptr,
                                ui::fields::kFigure);
    txtnal->set_accessible_name("Денег");
    add<ui::Label>("lblobmen", ui::Rect{kMargin, 40, 240, 18}, nullptr, "Обменять деньги на фишки:");
    add<ui::Label>("lblvsego", ui::Rect{kUnitsX, 58, 130, 18}, nullptr, "Всего:      Сумма:");
    for (ChipUnit unit : kAllChipUnits) {
        const ChipOffer& offer = info(unit);
        const int y = kFirstRowY + kRowPitch * static_cast<int>(unit);
        add<ui::Picture>("picfishki" + std::string(offer.key),
                         ui::Rect{kMargin, on_row(y, kChipSide), kChipSide, kChipSide}, nullptr,
                         std::string(offer.drawing));
        add<ui::Label>("lblcena" + std::string(offer.key),
                       ui::Rect{kPriceX, on_row(y, kFieldHeight) + kLabelDrop, kPriceW, kLabelH}, nullptr,
                       std::string(offer.price_caption));
        auto* buy_button = add<ui::Button>(std::string(offer.button),
                                           ui::Rect{kBuyX, on_row(y, kButtonHeight), kBuyW, kButtonHeight},
                                           nullptr, "Купить");
        buy_button->on_click = [this, unit] { buy(unit); };
        const std::string chips_of = std::to_string(offer.size) + " фишек";
        buy_button->set_accessible_name("Купить " + chips_of + " за " + std::string(offer.price_caption));
        unit_fields[unit] = add<ui::TextField>(
            field_name(offer, "call"), ui::Rect{kUnitsX, on_row(y, kFieldHeight), kUnitsW, kFieldHeight},
            nullptr, ui::fields::kFigure);
        unit_fields[unit]->set_accessible_name("Куплено наборов по " + chips_of);
        chip_fields[unit] = add<ui::TextField>(
            field_name(offer, "cs"), ui::Rect{kChipsX, on_row(y, kFieldHeight), kChipsW, kFieldHeight},
            nullptr, ui::fields::kFigure);
        chip_fields[unit]->set_accessible_name("Фишек в наборах по " + chips_of);
    }
    // The lines meet halfway down the six rows, where the total stands.
    add<ui::Picture>("picprovoda", ui::Rect{kWiresX, kFirstRowY, kWiresW, kRowPitch * 6}, nullptr,
                     "casino_wires");
    txtcall = add<ui::TextField>(
        "txtcall", ui::Rect{kTotalX, kFirstRowY + kRowPitch * 3 - kFieldHeight / 2, kTotalW, kFieldHeight},
        nullptr, ui::fields::kFigure);
    txtcall->set_accessible_name("Всего фишек");
    add<ui::Button>("cmdexit",
                    ui::Rect{kCasinoSize.w - kMargin - kExitW, kHintTop - kSpacing - kButtonHeight, kExitW,
                             kButtonHeight},
                    nullptr, "Обменять фишки и уйти")
        ->on_click = [this] { cash_out(); };
    // The hint line at the foot, as on the other screens; the game never fills it.
    add<ui::TextField>("Text1", ui::Rect{kMargin, kHintTop, kCasinoSize.w - 2 * kMargin, kRowHeight}, nullptr,
                       ui::fields::kHintLine)
        ->set_accessible_name("Строка внизу");
}

void kazino::load() {
    chips = {};
    module1().random.reseed_from_clock();
    stavki = 0;
    nal = cash_field_number();
    proverka();
}

void kazino::proverka() {
    lbldeneg->set_caption("Денег:");
    txtnal->set_number(nal);
    set_cash_field(nal);
    fishki = chips.total();
    for (ChipUnit unit : kAllChipUnits) {
        unit_fields[unit]->set_number(chips.call[unit]);
        chip_fields[unit]->set_number(chips.cs[unit]);
    }
    txtcall->set_number(fishki);
}

// An offer the cash does not cover is ignored without a word.
void kazino::buy(ChipUnit unit) {
    if (nal < info(unit).price) return;
    nal -= info(unit).price;
    chips.add_units(unit, 1);
    proverka();
}

void kazino::cash_out() {
    set_cash_field(std::int64_t{fishki} * kCashOutPerChip + nal);
    hide();
}
