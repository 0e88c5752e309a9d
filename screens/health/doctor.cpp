#include "screens/health/doctor.h"

#include <algorithm>

#include "app/kapitor.h"
#include "screens/health/zdorov.h"
#include "screens/module1.h"
#include "ui/program.h"

namespace {

constexpr i32 kHospitalPrice = 100000;
constexpr int kHospitalGain = 2;
constexpr int kTopHealth = 5;
// Paying for the hospital at full health hurts: the stay leaves the player this much worse off.
constexpr int kOverdosePenalty = 10;

}  // namespace

void consult_doctor() {
    ui::screen<zdorov>().show_modal();
}

void emergency_hospital() {
    GameState& s = game();
    if (s.nalichnie < kHospitalPrice) return;
    s.nalichnie -= kHospitalPrice;
    const int health = s.zdorovie + kHospitalGain;
    if (health < kTopHealth + kHospitalGain) {
        ui::message_box("Ваш уровень здоровья увеличился на 2 пункта", "Здоровье");
        s.zdorovie = saturate<i16>(std::min(health, kTopHealth));
    } else {
        ui::message_box("Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому",
                        "Читать надо");
        ui::message_box("Вы только навредили себе", "Здоровье");
        s.zdorovie = saturate<i16>(health - kOverdosePenalty);
    }
    proverka();
}
