// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/season/accidents.h"

#include <array>
#include <string>
#include <string_view>

#include "base/say.h"
#include "game/deals/property_deals.h"
#include "game/deals/staff_deals.h"
#include "game/die.h"

namespace {

constexpr int kGuardsFactor = 30;

struct BuildingAccident {
    BuildingIndex building;
    i16 trigger;
    std::string_view news;
};

constexpr std::array<BuildingAccident, kBuildings> kBuildingAccidents{{
    {BuildingIndex::bar, 0, SAY_LATER("accidents", "Бар обонкротился и был продан")},
    {BuildingIndex::zabegalovka, 10,
     SAY_LATER("accidents",
               "Полиция нашла в забегаловке наркоманов, в связи с этим забегаловка была продана")},
    {BuildingIndex::dom, 15,
     SAY_LATER("accidents",
               "В доме было слишком много тароканов и все жильцы переехали в другое место, дом был продан")},
    {BuildingIndex::hotel3, 20,
     SAY_LATER("accidents", "Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать")},
    {BuildingIndex::hotel4, 25, SAY_LATER("accidents", "Вы по пьянке продали 4-хзвёздочный отель")},
    {BuildingIndex::hotel5, 30,
     SAY_LATER("accidents", "5-тизвёздочный отель не уплотил налоги и был продан на аукционе")},
    {BuildingIndex::airport, 35,
     SAY_LATER(
         "accidents",
         "Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему предпринемателю")},
    {BuildingIndex::fabrika, 40, SAY_LATER("accidents", "ПОЖАР на фабрике, всё что уцелело было распродано")},
    {BuildingIndex::zavod, 50,
     SAY_LATER("accidents", "Завод взорвался из-за ошибки работника, всё что уцелело было распродано")},
}};

struct StaffAccident {
    StaffIndex kind;
    i16 trigger;
    std::string_view news;
};

constexpr std::array<StaffAccident, 2> kStaffAccidents{{
    {StaffIndex::vrach, 0, SAY_LATER("accidents", "Врач скончался")},
    {StaffIndex::ohrana, 9, SAY_LATER("accidents", "Охрану расстреляла из базук местная банда")},
}};

// The news waits for this season's report in the state, in Russian; the report says it.
void leave_news(i16& flag, std::string& text, std::string_view news) {
    flag = -1;
    text = std::string(news);
}

void bank_robbery(GameState& s, RandomSource& random, int guards) {
    if (roll(random, guards + 140 - 20 * s.sloznost) != 10 || s.bank <= 0) return;
    s.bookings.ograblenie -= s.bank;
    s.bank = 0;
    leave_news(s.novost1, s.novost1text, SAY_LATER("accidents", "Банк где хронились ваши капиталы ограбили"));
}

// The building is sold as the player sells it, but the sale is booked as the accident's, not the player's.
void take_by_accident(GameState& s, Effects& fx, BuildingIndex b) {
    const i32 cash_before = s.nalichnie;
    const std::int64_t sold_before = s.bookings.prodazi;
    sell_building(s, b, fx);
    s.bookings.prodazi = sold_before;
    s.bookings.avarii += std::int64_t{s.nalichnie} - cash_before;
}

// A building lost goes by the player's own sale: it pays half the price back and takes its upkeep, income
// and credit-norm bonus away.
void building_loss(GameState& s, RandomSource& random, Effects& fx, int guards) {
    const i16 die = roll(random, guards + 150 - 20 * s.sloznost);
    for (const BuildingAccident& accident : kBuildingAccidents) {
        if (die != accident.trigger || s.buildings[accident.building].flag != -1) continue;
        take_by_accident(s, fx, accident.building);
        leave_news(s.novost2, s.novost2text, accident.news);
        return;
    }
}

// Staff lost go by the player's own dismissal: it takes the wage off and hides the doctor's buttons.
void staff_loss(GameState& s, RandomSource& random, Effects& fx, int guards) {
    const i16 die = roll(random, guards + 70 - 20 * s.sloznost);
    for (const StaffAccident& accident : kStaffAccidents) {
        if (die != accident.trigger || s.staff[accident.kind].flag != -1) continue;
        dismiss_staff(s, accident.kind, fx);
        leave_news(s.novost3, s.novost3text, accident.news);
        return;
    }
}

}  // namespace

void sluchai(GameState& s, RandomSource& random, Effects& fx) {
    // The guards count as they were when the accidents began, even if they are shot below.
    const int guards = s.staff[StaffIndex::ohrana].flag == -1 ? kGuardsFactor : 0;
    s.novost1text.clear();
    s.novost2text.clear();
    s.novost3text.clear();
    s.novost1 = 0;
    s.novost2 = 0;
    s.novost3 = 0;
    bank_robbery(s, random, guards);
    building_loss(s, random, fx, guards);
    staff_loss(s, random, fx, guards);
}
