// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "base/say.h"

// The fixed orders of the per-item groups; every row, table and save-file group follows them.
enum class CompanyIndex { microsoft, ibm, mara, oil, microsystem, creative, ntt, gramada, misumi, kodak };
// The values count from 0 in the row order of kBuildingInfo, so hotel3 is 3 and finds the fourth
// row. A new item needs its enumerator, its count and its table row at the same position.
enum class BuildingIndex { bar, zabegalovka, dom, hotel3, hotel4, hotel5, airport, fabrika, zavod };
enum class PossessionIndex { motocikl, car, home, willa, air, castle };
enum class StaffIndex { vrach, advokat, ohrana };

// These counts are kept by hand and must equal the number of enumerators. One set too low leaves
// the last item out of the kAll arrays, and indexing an ItemArray of that size with it reads past
// the end.
inline constexpr std::size_t kCompanies = 10;
inline constexpr std::size_t kBuildings = 9;
inline constexpr std::size_t kPossessions = 6;
inline constexpr std::size_t kStaffKinds = 3;

// A fixed-size array addressed by one of the index enums.
template <class Index, class T, std::size_t N>
struct ItemArray {
    // The braces value-initialise the array, so plain numbers begin at 0 rather than undefined.
    std::array<T, N> items{};
    // Taking only Index makes indexing with another group's enum a compile error, which a bare
    // std::array would not catch after a cast.
    T& operator[](Index i) { return items[static_cast<std::size_t>(i)]; }
    const T& operator[](Index i) const { return items[static_cast<std::size_t>(i)]; }
    // Unlike std::array::at this checks nothing and throws nothing: i must be below N.
    T& at(std::size_t i) { return items[i]; }
    const T& at(std::size_t i) const { return items[i]; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

// Casts 0 to N-1 to Index, which gives real enumerators only while the enum is numbered from 0
// without gaps. With StaffIndex and 3 the result is vrach, advokat, ohrana.
template <class Index, std::size_t N>
constexpr std::array<Index, N> all_of() {
    std::array<Index, N> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = static_cast<Index>(i);
    return all;
}
inline constexpr auto kAllCompanies = all_of<CompanyIndex, kCompanies>();
inline constexpr auto kAllBuildings = all_of<BuildingIndex, kBuildings>();
inline constexpr auto kAllPossessions = all_of<PossessionIndex, kPossessions>();
inline constexpr auto kAllStaff = all_of<StaffIndex, kStaffKinds>();

// The per-item constants that name the items' variables and show them.
struct CompanyInfo {
    std::string_view key;    // as in stoimost<key>, pr<key>
    std::string_view shown;  // the name on the exchange and in the news
    // The share value a new game begins with; start_values copies it into stoimost.
    int start_value;
};
struct BuildingInfo {
    std::string_view key;  // as in est<key>, kupleno<key>
    std::string_view caption;
    // Written out in full because it does not follow from the key by one rule: bar has cenabara,
    // but hotel3 has cenahotel3.
    std::string_view price_var;  // the current price's own name
};
struct PossessionInfo {
    std::string_view key;
    std::string_view caption;
};
struct StaffInfo {
    std::string_view key;
    std::string_view caption;
};

// Rows are found by position alone, so they must stand in CompanyIndex order; two swapped rows
// would still compile. A missing row would compile too, leaving an empty entry at the end. The key
// and the shown name may differ, as mara and CocaCola do.
inline constexpr std::array<CompanyInfo, kCompanies> kCompanyInfo{{
    {"microsoft", "Microsoft", 5000000},
    {"ibm", "IBM", 4000000},
    {"mara", "CocaCola", 5000000},
    {"oil", "RussianOIL", 3000000},
    {"microsystem", "Microsystem", 3500000},
    {"creative", "Creative", 750000},
    {"ntt", "NTT", 2750000},
    {"gramada", "Gramada", 500000},
    {"misumi", "Mitsumi", 1000000},
    {"kodak", "Kodak", 2500000},
}};

inline constexpr std::array<BuildingInfo, kBuildings> kBuildingInfo{{
    {"bar", SAY_LATER("items", "Бар"), "cenabara"},
    {"zabegalovka", SAY_LATER("items", "Забегаловка"), "cenazabegalovki"},
    {"dom", SAY_LATER("items", "Дом"), "cenadoma"},
    {"hotel3", SAY_LATER("items", "Отель***"), "cenahotel3"},
    {"hotel4", SAY_LATER("items", "Отель****"), "cenahotel4"},
    {"hotel5", SAY_LATER("items", "Отель*****"), "cenahotel5"},
    {"airport", SAY_LATER("items", "Аэропорт"), "cenaairporta"},
    {"fabrika", SAY_LATER("items", "Фабрика"), "cenafabriki"},
    {"zavod", SAY_LATER("items", "Завод"), "cenazavoda"},
}};

inline constexpr std::array<PossessionInfo, kPossessions> kPossessionInfo{{
    {"motocikl", SAY_LATER("items", "Мотоцикл")},
    {"car", SAY_LATER("items", "Машина")},
    {"home", SAY_LATER("items", "Квартира")},
    {"willa", SAY_LATER("items", "Вилла")},
    {"air", SAY_LATER("items", "Самолёт")},
    {"castle", SAY_LATER("items", "Дворец")},
}};

inline constexpr std::array<StaffInfo, kStaffKinds> kStaffInfo{{
    {"vrach", SAY_LATER("items", "Врач")},
    {"advokat", SAY_LATER("items", "Адвокат")},
    {"ohrana", SAY_LATER("items", "Охрана")},
}};

// The overloads pick the table by the enum's type. The index is not checked, so a value cast from
// outside the enum reads beyond the table. The reference points to a constant that lives as long
// as the program.
inline const CompanyInfo& info(CompanyIndex c) {
    return kCompanyInfo[static_cast<std::size_t>(c)];
}
inline const BuildingInfo& info(BuildingIndex b) {
    return kBuildingInfo[static_cast<std::size_t>(b)];
}
inline const PossessionInfo& info(PossessionIndex p) {
    return kPossessionInfo[static_cast<std::size_t>(p)];
}
inline const StaffInfo& info(StaffIndex s) {
    return kStaffInfo[static_cast<std::size_t>(s)];
}
