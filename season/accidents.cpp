/*
 * Rolls the season's accidents: sluchai empties the three news slots, then tries a bank robbery,
 * the loss of a building and the loss of a doctor or the guards. A loss sets its slot's flag to -1
 * with a text, which the news draw prints later. Guards add 30 to the size of each die and so make
 * a given face rarer, while a higher sloznost shrinks the die and makes it likelier.
 */
#include "season/fate.h"

#include <array>
#include <string_view>

#include "core/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/program.h"

namespace {

// A die of the season: round(r x size), 0..size with both ends half as likely.
i16 roll(double size) {
    return saturate_round<i16>(module1().random.next() * size);
}

struct BuildingAccident {
    BuildingIndex building;
    // The face of the die that takes this building. The faces differ from row to row, so one roll
    // costs at most one building; a face above the die's size cannot come up.
    i16 trigger;
    std::string_view news;
};

constexpr std::array<BuildingAccident, kBuildings> kBuildingAccidents{{
    {BuildingIndex::bar, 0, "Бар обонкротился и был продан"},
    {BuildingIndex::zabegalovka, 10,
     "Полиция нашла в забегаловке наркоманов, в связи с этим забегаловка была продана"},
    {BuildingIndex::dom, 15,
     "В доме было слишком много тароканов и все жильцы переехали в другое место, дом был продан"},
    {BuildingIndex::hotel3, 20, "Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать"},
    {BuildingIndex::hotel4, 25, "Вы по пьянке продали 4-хзвёздочный отель"},
    {BuildingIndex::hotel5, 30, "5-тизвёздочный отель не уплотил налоги и был продан на аукционе"},
    {BuildingIndex::airport, 35,
     "Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему предпринемателю"},
    {BuildingIndex::fabrika, 40, "ПОЖАР на фабрике, всё что уцелело было распродано"},
    {BuildingIndex::zavod, 50, "Завод взорвался из-за ошибки работника, всё что уцелело было распродано"},
}};

void bank_robbery(GameState& s, int guards) {
    // The roll stands before the test of the balance, so a draw is used up even when the bank is
    // empty.
    if (roll(guards + 140 - 20 * s.sloznost) == 10 && s.bank > 0) {
        s.bank = 0;
        s.novost1 = -1;
        s.novost1text = "Банк где хронились ваши капиталы ограбили";
    }
}

// The building is taken through its box, so the buy/sell screen's own sale pays the half back.
void building_loss(GameState& s, int guards) {
    const i16 die = roll(guards + 150 - 20 * s.sloznost);
    for (const BuildingAccident& accident : kBuildingAccidents) {
        // If the face belongs to a building the player does not own, no other row matches and the
        // season passes without a loss.
        if (die != accident.trigger || s.buildings[accident.building].flag != -1) continue;
        // The flag is still -1 here and is left to the sale that the box runs.
        ui::screen<buyshell>().box(accident.building)->set_checked(false);
        s.novost2 = -1;
        s.novost2text = std::string(accident.news);
        return;
    }
}

void staff_loss(GameState& s, int guards) {
    const i16 die = roll(guards + 70 - 20 * s.sloznost);
    // Face 0 is an end of the die and half as likely as 9. At sloznost 1 with guards the size is
    // 80: the doctor is lost once in 160 rolls, the guards once in 80.
    if (die == 0 && s.staff[StaffIndex::vrach].flag == -1) {
        ui::screen<buyshell>().box(StaffIndex::vrach)->set_checked(false);
        s.novost3 = -1;
        s.novost3text = "Врач скончался";
    } else if (die == 9 && s.staff[StaffIndex::ohrana].flag == -1) {
        ui::screen<buyshell>().box(StaffIndex::ohrana)->set_checked(false);
        s.novost3 = -1;
        s.novost3text = "Охрану расстреляла из базук местная банда";
    }
}

}  // namespace

void sluchai() {
    GameState& s = game();
    // The guards count as they were when the accidents began, even if they are shot below.
    const int guards = s.staff[StaffIndex::ohrana].flag == -1 ? 30 : 0;
    // The slots are emptied before the rolls, so that no news of an earlier season is printed
    // again.
    s.novost1text.clear();
    s.novost2text.clear();
    s.novost3text.clear();
    s.novost1 = 0;
    s.novost2 = 0;
    s.novost3 = 0;
    bank_robbery(s, guards);
    building_loss(s, guards);
    staff_loss(s, guards);
}
