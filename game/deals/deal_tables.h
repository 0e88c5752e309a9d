#pragma once

#include <array>
#include <string_view>

#include "game/items.h"
#include "game/numeric.h"

// What the buy/sell screen knows of each item besides its name and price: what it asks for, what it
// brings to the credit norm, how it refuses and what its controls hint.
struct BuildingDeal {
    i16 workers_needed;
    i32 bonus;  // credit-norm bonus
    std::string_view owned_text;
    std::string_view workers_text;
    std::string_view buy_hint;
    std::string_view sell_hint;
};

struct PossessionDeal {
    int upkeep_percent;
    i32 bonus;
    std::string_view owned_text;
    std::string_view no_money_text;
    std::string_view buy_hint;
    std::string_view sell_hint;
};

struct StaffDeal {
    std::string_view owned_text;
    std::string_view no_money_text;
    std::string_view buy_hint;
    std::string_view sell_hint;
};

inline constexpr std::array<BuildingDeal, kBuildings> kBuildingDeals{{
    {1, 10000, "У вас уже есть один бар", "Нужен 1 рабочий", "Купить бар", "Продать бар (если есть)"},
    {3, 20000, "У вас уже есть забегаловка", "Нужно иметь хотя бы 3 рабочих", "Купить забегаловку",
     "Продать забегаловку (если есть)"},
    {5, 40000, "У вас уже есть дом", "Нужно 5 рабочих", "Купить дом", "Продать дом (если есть)"},
    {10, 100000, "У вас уже есть трёхзвёздночный отель", "Нужно 10 рабочих", "Купить трехзвёздочный отель",
     "Продать трёхзвёздочный отель (если есть)"},
    {15, 100000, "У вас уже есть четырёхзвёздночный отель", "Нужно 15 рабочих",
     "Купить четырёхзвёздочный отель", "Продать четырёхзвёздочный отель (если есть)"},
    {20, 100000, "У вас уже есть пятизвёздночный отель", "Нужно 20 рабочих", "Купить пятизвёздочный отель",
     "Продать пятизвёздочный отель (если есть)"},
    {30, 150000, "У вас уже есть аэропорт", "Нужно 30 рабочих", "Купить аэропорт",
     "Продать аэропорт (если есть)"},
    {40, 200000, "У вас уже есть фабрика", "Нужно 40 рабочих", "Купить фабрику",
     "Продать фабрику (если есть)"},
    {50, 200000, "У вас уже есть завод", "Нужно 50 рабочих", "Купить завод", "Продать завод (если есть)"},
}};

inline constexpr std::array<PossessionDeal, kPossessions> kPossessionDeals{{
    {10, 5000, "Больше одного мотоцикла иметь нельзя", "У вас денег просто кучами", "Купить мотоцикл",
     "Продать мотоцикл (если есть)"},
    {10, 10000, "Больше одной мошины иметь вредно", "У вас денег просто кучами", "Купить машину",
     "Продать машину (если есть)"},
    {10, 50000, "У вас есть квартира", "У вас денег просто кучами", "Купить квартиру",
     "Продать квартиру (если есть)"},
    {5, 300000, "У вас уже есть вилла", "У вас денег просто кучами", "Купить виллу",
     "Продать виллу (если есть)"},
    {2, 500000, "У вас есть самолёт", "У вас денег просто кучами", "Купить самолёт",
     "Продать самолёт (если есть)"},
    {2, 1500000, "У вас есть замок", "У вас нет денег", "Купить дворец", "Продать дворец (если есть)"},
}};

inline constexpr std::array<StaffDeal, kStaffKinds> kStaffDeals{{
    {"Больше одного врача иметь нельзя", "У вас денег просто кучами", "Нанять врача",
     "Уволить врача (если есть)"},
    {"У вас уже есть адвокат", "Нету бабак", "Нанять адвоката", "Уволить адвоката (если есть)"},
    {"Вам что одной охраны мало?", "Мало денег", "Нанять охрану", "Уволить охрану (если есть)"},
}};

inline constexpr std::string_view kWorkerBuyHint = "Нанять рабочего";
inline constexpr std::string_view kWorkerSellHint = "Уволить рабочего (если есть)";

inline const BuildingDeal& deal(BuildingIndex b) {
    return kBuildingDeals[static_cast<std::size_t>(b)];
}
inline const PossessionDeal& deal(PossessionIndex p) {
    return kPossessionDeals[static_cast<std::size_t>(p)];
}
inline const StaffDeal& deal(StaffIndex s) {
    return kStaffDeals[static_cast<std::size_t>(s)];
}
