// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "base/say.h"
#include "game/items.h"
#include "game/numeric.h"

// What the buy/sell screen knows of each item besides its name and price: what it asks for, what it
// brings to the credit norm, how it refuses and what its controls hint.
struct BuildingDeal {
    // buy_building compares s.rabocii with this and leaves that count unchanged. Having exactly
    // this many is enough.
    i16 workers_needed;
    // Added to normakredita at the purchase and subtracted at the sale. The sale reads it from
    // this table again, since the item keeps no copy.
    i32 bonus;  // credit-norm bonus
    // The purchase code hands data() to say() without a length, so the view must run to the end of
    // a null-terminated string. A view cut from a longer text would show the rest as well.
    std::string_view owned_text;
    // Repeats workers_needed in words, so the two have to be changed together.
    std::string_view workers_text;
    std::string_view buy_hint;
    std::string_view sell_hint;
};

// Unlike a building, a possession asks for no workers and adds nothing to dohod, but it has its
// own upkeep rate and its own refusal for lack of cash.
struct PossessionDeal {
    // A whole percentage of the purchase price, added to s.rashod: at 5, a price of 200000 adds
    // 10000.
    int upkeep_percent;
    // Taken back in full at the sale, although only half of the price is refunded then.
    i32 bonus;
    std::string_view owned_text;
    std::string_view no_money_text;
    std::string_view buy_hint;
    std::string_view sell_hint;
};

// Holds texts alone: hire_staff works out the wage at one rate for every kind and leaves the
// credit norm as it is.
struct StaffDeal {
    std::string_view owned_text;
    std::string_view no_money_text;
    std::string_view buy_hint;
    std::string_view sell_hint;
};

// Rows are found by position, so their order must follow BuildingIndex. The array type rejects a
// surplus row but accepts a shortage: the rows left out would need no workers, give no bonus and
// hold views whose data() is null.
inline constexpr std::array<BuildingDeal, kBuildings> kBuildingDeals{{
    {1, 10000, SAY_LATER("deal_tables", "У вас уже есть один бар"),
     SAY_LATER("deal_tables", "Нужен 1 рабочий"), SAY_LATER("deal_tables", "Купить бар"),
     SAY_LATER("deal_tables", "Продать бар (если есть)")},
    {3, 20000, SAY_LATER("deal_tables", "У вас уже есть забегаловка"),
     SAY_LATER("deal_tables", "Нужно иметь хотя бы 3 рабочих"),
     SAY_LATER("deal_tables", "Купить забегаловку"),
     SAY_LATER("deal_tables", "Продать забегаловку (если есть)")},
    {5, 40000, SAY_LATER("deal_tables", "У вас уже есть дом"), SAY_LATER("deal_tables", "Нужно 5 рабочих"),
     SAY_LATER("deal_tables", "Купить дом"), SAY_LATER("deal_tables", "Продать дом (если есть)")},
    {10, 100000, SAY_LATER("deal_tables", "У вас уже есть трёхзвёздночный отель"),
     SAY_LATER("deal_tables", "Нужно 10 рабочих"), SAY_LATER("deal_tables", "Купить трехзвёздочный отель"),
     SAY_LATER("deal_tables", "Продать трёхзвёздочный отель (если есть)")},
    {15, 100000, SAY_LATER("deal_tables", "У вас уже есть четырёхзвёздночный отель"),
     SAY_LATER("deal_tables", "Нужно 15 рабочих"), SAY_LATER("deal_tables", "Купить четырёхзвёздочный отель"),
     SAY_LATER("deal_tables", "Продать четырёхзвёздочный отель (если есть)")},
    {20, 100000, SAY_LATER("deal_tables", "У вас уже есть пятизвёздночный отель"),
     SAY_LATER("deal_tables", "Нужно 20 рабочих"), SAY_LATER("deal_tables", "Купить пятизвёздочный отель"),
     SAY_LATER("deal_tables", "Продать пятизвёздочный отель (если есть)")},
    {30, 150000, SAY_LATER("deal_tables", "У вас уже есть аэропорт"),
     SAY_LATER("deal_tables", "Нужно 30 рабочих"), SAY_LATER("deal_tables", "Купить аэропорт"),
     SAY_LATER("deal_tables", "Продать аэропорт (если есть)")},
    {40, 200000, SAY_LATER("deal_tables", "У вас уже есть фабрика"),
     SAY_LATER("deal_tables", "Нужно 40 рабочих"), SAY_LATER("deal_tables", "Купить фабрику"),
     SAY_LATER("deal_tables", "Продать фабрику (если есть)")},
    {50, 200000, SAY_LATER("deal_tables", "У вас уже есть завод"),
     SAY_LATER("deal_tables", "Нужно 50 рабочих"), SAY_LATER("deal_tables", "Купить завод"),
     SAY_LATER("deal_tables", "Продать завод (если есть)")},
}};

// Ordered by PossessionIndex. Going down the table the upkeep rate never rises while the bonus
// grows, from 10 percent and 5000 in the first row to 2 percent and 1500000 in the last.
inline constexpr std::array<PossessionDeal, kPossessions> kPossessionDeals{{
    {10, 5000, SAY_LATER("deal_tables", "Больше одного мотоцикла иметь нельзя"),
     SAY_LATER("deal_tables", "У вас денег просто кучами"), SAY_LATER("deal_tables", "Купить мотоцикл"),
     SAY_LATER("deal_tables", "Продать мотоцикл (если есть)")},
    {10, 10000, SAY_LATER("deal_tables", "Больше одной мошины иметь вредно"),
     SAY_LATER("deal_tables", "У вас денег просто кучами"), SAY_LATER("deal_tables", "Купить машину"),
     SAY_LATER("deal_tables", "Продать машину (если есть)")},
    {10, 50000, SAY_LATER("deal_tables", "У вас есть квартира"),
     SAY_LATER("deal_tables", "У вас денег просто кучами"), SAY_LATER("deal_tables", "Купить квартиру"),
     SAY_LATER("deal_tables", "Продать квартиру (если есть)")},
    {5, 300000, SAY_LATER("deal_tables", "У вас уже есть вилла"),
     SAY_LATER("deal_tables", "У вас денег просто кучами"), SAY_LATER("deal_tables", "Купить виллу"),
     SAY_LATER("deal_tables", "Продать виллу (если есть)")},
    {2, 500000, SAY_LATER("deal_tables", "У вас есть самолёт"),
     SAY_LATER("deal_tables", "У вас денег просто кучами"), SAY_LATER("deal_tables", "Купить самолёт"),
     SAY_LATER("deal_tables", "Продать самолёт (если есть)")},
    {2, 1500000, SAY_LATER("deal_tables", "У вас есть замок"), SAY_LATER("deal_tables", "У вас нет денег"),
     SAY_LATER("deal_tables", "Купить дворец"), SAY_LATER("deal_tables", "Продать дворец (если есть)")},
}};

// Ordered by StaffIndex; a row moved here would give one kind the texts of another.
inline constexpr std::array<StaffDeal, kStaffKinds> kStaffDeals{{
    {SAY_LATER("deal_tables", "Больше одного врача иметь нельзя"),
     SAY_LATER("deal_tables", "У вас денег просто кучами"), SAY_LATER("deal_tables", "Нанять врача"),
     SAY_LATER("deal_tables", "Уволить врача (если есть)")},
    {SAY_LATER("deal_tables", "У вас уже есть адвокат"), SAY_LATER("deal_tables", "Нету бабак"),
     SAY_LATER("deal_tables", "Нанять адвоката"), SAY_LATER("deal_tables", "Уволить адвоката (если есть)")},
    {SAY_LATER("deal_tables", "Вам что одной охраны мало?"), SAY_LATER("deal_tables", "Мало денег"),
     SAY_LATER("deal_tables", "Нанять охрану"), SAY_LATER("deal_tables", "Уволить охрану (если есть)")},
}};

// Workers are hired many times over, so they have no "already owned" row. Their refusal texts
// stand in hire_worker and dismiss_worker.
inline constexpr std::string_view kWorkerBuyHint = SAY_LATER("deal_tables", "Нанять рабочего");
inline constexpr std::string_view kWorkerSellHint = SAY_LATER("deal_tables", "Уволить рабочего (если есть)");

// The index type picks the table, so the three overloads share one name. The subscript is not
// range-checked: the index must be below kBuildings.
inline const BuildingDeal& deal(BuildingIndex b) {
    return kBuildingDeals[static_cast<std::size_t>(b)];
}
// Returns a reference into the constant table, so a caller may hold it for as long as it likes.
inline const PossessionDeal& deal(PossessionIndex p) {
    return kPossessionDeals[static_cast<std::size_t>(p)];
}
inline const StaffDeal& deal(StaffIndex s) {
    return kStaffDeals[static_cast<std::size_t>(s)];
}
