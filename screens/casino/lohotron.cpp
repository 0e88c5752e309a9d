// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>

#include "base/say.h"
#include "screens/casino/kazino.h"
#include "screens/module1.h"
#include "ui/program.h"

namespace {

// Builds the lohotron part of the casino screen and plays it. build_lohotron stacks the three face
// pictures of a reel in one window, hidden, and keeps them in reels by reel and face. A pull of
// the lever runs play_lohotron, which takes the result from pull_lohotron on the shared visit and
// turns on one picture per reel. The building has to come first, since play_lohotron uses the
// stored pointers unchecked. The face values smiling, neutral and sad index the name and drawing
// tables, so the tables must keep that order.
constexpr std::array<const char*, 3> kFaceNames{"picul", "picnorm", "picbad"};
constexpr std::array<const char*, 3> kFaceDrawings{"casino_face_smiling", "casino_face_neutral",
                                                   "casino_face_sad"};

// The legend on the machine: its first and last figures are not what those results pay.
struct LegendRow {
    // One face per reel, from left to right, drawn small in the legend; the caption is looked up
    // through words::say when the label is built.
    LohotronFaces faces;
    const char* caption;
};
constexpr std::array<LegendRow, 4> kLegend{{
    {{smiling, neutral, sad}, SAY_LATER("lohotron", "JACKPOT 50 фишек")},
    {{smiling, smiling, smiling}, SAY_LATER("lohotron", "35 фишек")},
    {{neutral, neutral, neutral}, SAY_LATER("lohotron", "20 фишек")},
    {{sad, sad, sad}, SAY_LATER("lohotron", "55 фишек")},
}};

// The machine picture is drawn for 160 × 92 with its round windows 42 apart and the
// lever's pivot at the right.
constexpr ui::Rect kMachine{492, 118, 160, 92};
constexpr int kWindowX = kMachine.x + 10;
constexpr int kWindowY = kMachine.y + 30;
// Reels 0, 1 and 2 start at x 502, 544 and 586; a window is 32 wide, which leaves 10 between
// neighbours.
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
            // The three faces share one rectangle, so at most one of a reel may be visible. The
            // number in the name counts from 1: picul1 is reels[0][smiling].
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
    // The lever's caption is empty, so this name is what tells a screen reader what the button
    // does.
    lever->set_accessible_name(words::say("lohotron", "Дёрнуть рычаг лохотрона"));
    // The price line runs from y 214 to 232, exactly where the legend's first row begins.
    add<ui::Label>("lbllohotron", ui::Rect{kMachine.x, kMachine.y + kMachine.h + 4, 219, 18}, nullptr,
                   words::say("lohotron", "Лохотрон стоимость - 5 фишек"));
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
                       words::say("lohotron", kLegend[row].caption));
    }
}

// The faces drawn stay in their windows until the next pull.
void kazino::play_lohotron() {
    // This comes before the pull, so a change it reports is already on the fields when the pull is
    // worked out.
    if (tusovkaloh(visit_)) proverka();
    const LohotronPull pull = pull_lohotron(visit_, random_source());
    if (pull.pulled) {
        // Hiding every face first clears the last result. A pull that did not take place skips
        // this block and leaves the old faces standing, but its notice is still told.
        for (auto& faces : reels)
            for (ui::Picture* picture : faces) picture->set_visible(false);
        for (std::size_t reel = 0; reel < kReels; ++reel)
            reels[reel][static_cast<std::size_t>(pull.faces[reel])]->set_visible(true);
    }
    tell(pull.notice);
    proverka();
}
