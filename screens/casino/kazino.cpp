#include "screens/casino/kazino.h"

#include <string>

#include "core/module1.h"
#include "screens/casino/cash_field.h"
#include "ui/layout_metrics.h"
#include "ui/number_text.h"

namespace {

// 10365 × 6360 twips at 15 twips a pixel.
constexpr ui::Size kCasinoSize{691, 424};

using ui::metrics::kMargin;

constexpr int kFirstRowY = 76;
constexpr int kRowPitch = 44;

constexpr ui::TextFieldStyle kCounter{.read_only = true};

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
    lbldeneg = add<ui::Label>("lbldeneg", ui::Rect{kMargin, 11, 48, 18}, nullptr, "Денег:  ");
    txtnal = add<ui::TextField>("txtnal", ui::Rect{58, 8, 110, 22}, nullptr, kCounter);
    txtnal->set_accessible_name("Денег");
    add<ui::Label>("lblobmen", ui::Rect{kMargin, 40, 240, 18}, nullptr, "Обменять деньги на фишки:");
    add<ui::Label>("lblvsego", ui::Rect{174, 58, 110, 16}, nullptr, "Всего:      Сумма:");
    for (ChipUnit unit : kAllChipUnits) {
        const ChipOffer& offer = info(unit);
        // Chips, price, button and fields share the row's middle line.
        const int middle = kFirstRowY + kRowPitch * static_cast<int>(unit) + 22;
        add<ui::Picture>("picfishki" + std::string(offer.key), ui::Rect{kMargin, middle - 17, 34, 34},
                         nullptr, std::string(offer.drawing));
        add<ui::Label>("lblcena" + std::string(offer.key), ui::Rect{46, middle - 8, 58, 18}, nullptr,
                       std::string(offer.price_caption));
        auto* buy_button =
            add<ui::Button>(std::string(offer.button), ui::Rect{106, middle - 12, 64, 24}, nullptr, "Купить");
        buy_button->on_click = [this, unit] { buy(unit); };
        const std::string chips_of = std::to_string(offer.size) + " фишек";
        buy_button->set_accessible_name("Купить " + chips_of + " за " + std::string(offer.price_caption));
        unit_fields[unit] = add<ui::TextField>(field_name(offer, "call"), ui::Rect{174, middle - 11, 38, 22},
                                               nullptr, kCounter);
        unit_fields[unit]->set_accessible_name("Куплено наборов по " + chips_of);
        chip_fields[unit] = add<ui::TextField>(field_name(offer, "cs"), ui::Rect{216, middle - 11, 44, 22},
                                               nullptr, kCounter);
        chip_fields[unit]->set_accessible_name("Фишек в наборах по " + chips_of);
    }
    // The lines meet halfway down the six rows, where the total stands.
    add<ui::Picture>("picprovoda", ui::Rect{260, kFirstRowY, 10, kRowPitch * 6}, nullptr, "casino_wires");
    txtcall = add<ui::TextField>("txtcall", ui::Rect{270, kFirstRowY + kRowPitch * 3 - 11, 48, 22}, nullptr,
                                 kCounter);
    txtcall->set_accessible_name("Всего фишек");
    add<ui::Button>("cmdexit", ui::Rect{kCasinoSize.w - kMargin - 250, 360, 250, 32}, nullptr,
                    "Обменять фишки и уйти")
        ->on_click = [this] { cash_out(); };
    // A line across the bottom edge that the game never fills.
    add<ui::TextField>("Text1", ui::Rect{0, kCasinoSize.h - 22, kCasinoSize.w, 22}, nullptr, kCounter)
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
