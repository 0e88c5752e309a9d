// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/deals/stake_prices.h"

void poroverkabirza(GameState& s) {
    for (Company& company : s.companies) {
        // Wide intermediates: a value beyond the reach of value x 25 still derives sensibly.
        const double value = company.stoimost;
        company.dahod = saturate_round<i32>(value / 100 / 100 * company.pr);
        company.prodazaakcii = saturate_round<i32>(value * 10 / 100 / 100);
        company.stoimostakcii = saturate_round<i32>(value * 25 / 100 / 100);
    }
}
