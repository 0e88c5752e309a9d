#include <array>
#include <string>

#include "screens/casino/kazino.h"
#include "screens/module1.h"
#include "ui/program.h"

namespace {

enum Face { smiling, neutral, sad };
using Faces = std::array<int, kazino::kReels>;

constexpr std::array<const char*, 3> kFaceNames{"picul", "picnorm", "picbad"};
constexpr std::array<const char*, 3> kFaceDrawings{"casino_face_smiling", "casino_face_neutral",
                                                   "casino_face_sad"};

struct LohotronPrize {
    Faces faces;
    const char* message;
    int fives;  // 5-chip units won
};

// The results that pay, in the order they are compared; every other result pays nothing.
constexpr std::array<LohotronPrize, 4> kLohotronPrizes{{
    {{smiling, smiling, smiling}, "!!!Вы выиграли!!!:-)", 7},
    {{neutral, neutral, neutral}, "Поздравляю, вы выиграли :-|", 4},
    {{sad, sad, sad}, "Выигриш :-(", 1},
    {{smiling, neutral, sad}, "JACKPOT :-) :-| :-(", 12},
}};

// The legend on the machine: its first and last figures are not what those results pay.
struct LegendRow {
    Faces faces;
    const char* caption;
};
constexpr std::array<LegendRow, 4> kLegend{{
    {{smiling, neutral, sad}, "JACKPOT 50 фишек"},
    {{smiling, smiling, smiling}, "35 фишек"},
    {{neutral, neutral, neutral}, "20 фишек"},
    {{sad, sad, sad}, "55 фишек"},
}};

// The machine picture is drawn for 160 × 92 with its round windows 42 apart and the
// lever's pivot at the right.
constexpr ui::Rect kMachine{492, 118, 160, 92};
constexpr int kWindowX = kMachine.x + 10;
constexpr int kWindowY = kMachine.y + 30;
constexpr int kWindowPitch = 42;
constexpr int kReelSide = 32;    // 480 twips
constexpr int kLegendSide = 24;  // 360 twips
constexpr int kLegendY = 232;

}  // namespace

void kazino::build_lohotron() {
    add<ui::Picture>("piclohotron", kMachine, nullptr, "casino_machine");
    for (std::size_t reel = 0; reel < kReels; ++reel) {
        const ui::Rect window{kWindowX + kWindowPitch * static_cast<int>(reel), kWindowY, kReelSide,
                              kReelSide};
        for (int face : {smiling, neutral, sad}) {
            ui::Picture* picture = add<ui::Picture>(kFaceNames[face] + std::to_string(reel + 1), window,
                                                    nullptr, kFaceDrawings[face]);
            picture->set_visible(false);
            reels[reel][face] = picture;
        }
    }
    // The lever is the button that pulls it, standing on the pivot the machine picture draws.
    auto* lever = add<ui::Button>("cmdgoloh", ui::Rect{kMachine.x + 141, kMachine.y + 1, 9, 49}, nullptr, "");
    lever->set_drawing("casino_lever");
    lever->on_click = [this] { play_lohotron(); };
    lever->set_accessible_name("Дёрнуть рычаг лохотрона");
    add<ui::Label>("lbllohotron", ui::Rect{kMachine.x, kMachine.y + kMachine.h + 4, 219, 18}, nullptr,
                   "Лохотрон стоимость - 5 фишек");
    for (std::size_t row = 0; row < kLegend.size(); ++row) {
        const int y = kLegendY + 30 * static_cast<int>(row);
        for (std::size_t k = 0; k < kReels; ++k) {
            add<ui::Picture>(
                ui::array_element("piclegenda", static_cast<int>(row * kReels + k)),
                ui::Rect{kMachine.x + kLegendSide * static_cast<int>(k), y, kLegendSide, kLegendSide},
                nullptr, kFaceDrawings[kLegend[row].faces[k]]);
        }
        add<ui::Label>(ui::array_element("lbllegenda", static_cast<int>(row)),
                       ui::Rect{kMachine.x + 3 * kLegendSide + 4, y + 4, 140, 18}, nullptr,
                       kLegend[row].caption);
    }
}

void kazino::tusovkaloh() {
    break_into_fives(chips);
    proverka();
}

// A pull costs one 5-chip unit; with one or none left, larger units are broken first.
void kazino::play_lohotron() {
    if (chips.call[ChipUnit::five] <= 1) {
        tusovkaloh();
        if (chips.call[ChipUnit::five] <= 0) {
            ui::message_box("Нет фишек", "Нет");
            proverka();
            return;
        }
    }
    for (auto& faces : reels)
        for (ui::Picture* picture : faces) picture->set_visible(false);
    chips.add_units(ChipUnit::five, -1);
    Faces shown{};
    for (std::size_t reel = 0; reel < kReels; ++reel) {
        vipalo = saturate_round<i16>(module1().random.next() * 2);
        shown[reel] = vipalo;
        reels[reel][static_cast<std::size_t>(vipalo)]->set_visible(true);
    }
    for (const LohotronPrize& prize : kLohotronPrizes) {
        if (prize.faces != shown) continue;
        ui::message_box(prize.message, "Выигрыш");
        chips.add_units(ChipUnit::five, prize.fives);
        break;
    }
    proverka();
}
