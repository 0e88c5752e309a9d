// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "base/say.h"
#include "game/items.h"

// What the exchange screen calls each company: the stem of its two buttons and its name in the hints. The
// names stay as they are in every language; the one in Cyrillic is written in the player's letters.
struct ExchangeRow {
    std::string_view button_stem;  // cmd<stem>p buys, cmd<stem>m sells
    std::string_view hint_name;
};

inline constexpr std::array<ExchangeRow, kCompanies> kExchangeRows{{
    {"microsoft", "Microsoft"},
    {"ibm", "IBM"},
    {"mechta", SAY_LATER("exchange_rows", "Мечта")},
    {"oil", "RussianOIL"},
    {"microsystem", "Microsystem"},
    {"creative", "Creative"},
    {"ntt", "NTT"},
    {"gramada", "Gramada"},
    {"misumi", "Misumi"},
    {"kodak", "Kodak"},
}};

inline const ExchangeRow& exchange_row(CompanyIndex c) {
    return kExchangeRows[static_cast<std::size_t>(c)];
}
