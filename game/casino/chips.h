// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/items.h"
#include "game/numeric.h"

// The six sizes of chip unit sold at the casino, smallest first.
enum class ChipUnit { five, ten, thirty, fifty, sixty, hundred };
inline constexpr std::size_t kChipUnits = 6;
inline constexpr auto kAllChipUnits = all_of<ChipUnit, kChipUnits>();

// One chip offer of the casino screen: the unit's size names its variables and fields (call5, cs5,
// txt5call, txt5cs).
struct ChipOffer {
    std::string_view key;
    i32 size;
    i32 price;
    std::string_view button;
    std::string_view drawing;
};

inline constexpr std::array<ChipOffer, kChipUnits> kChipOffers{{
    {"5", 5, 20000, "Command1", "casino_chips5"},
    {"10", 10, 35000, "Command2", "casino_chips10"},
    {"30", 30, 100000, "Command3", "casino_chips30"},
    {"50", 50, 150000, "Command4", "casino_chips50"},
    {"60", 60, 190000, "Command5", "casino_chips60"},
    {"100", 100, 300000, "Command6", "casino_chips100"},
}};

inline const ChipOffer& info(ChipUnit unit) {
    return kChipOffers[static_cast<std::size_t>(unit)];
}

// Every chip changes back into this much money when the player leaves.
inline constexpr i32 kCashOutPerChip = 2500;

// The chips held during a visit: per unit size, the units (call) and the chips in them (cs). Both are
// 32-bit and saturate, so that no purchase, prize or breaking can wrap them.
struct ChipHoldings {
    ItemArray<ChipUnit, i32, kChipUnits> call;
    ItemArray<ChipUnit, i32, kChipUnits> cs;

    // Adds (or, negative, takes) whole units of one size together with their chips.
    void add_units(ChipUnit unit, std::int64_t units);
    // All chips held: the sum of the six chip counts.
    i32 total() const;
};

// tusovka: one unit of every size above 10 becomes 10-chip units, and two 5-chip units become one.
void break_into_tens(ChipHoldings& h);
// tusovkaloh: one unit of every size above 5 becomes 5-chip units.
void break_into_fives(ChipHoldings& h);
