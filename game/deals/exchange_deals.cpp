// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/deals/exchange_deals.h"

#include "base/say.h"
#include "game/deals/money.h"
#include "game/deals/stake_prices.h"
#include "game/proverka.h"

using words::say;

void buy_stake(GameState& s, CompanyIndex c, Effects& fx) {
    Company& company = s.companies[c];
    if (company.stoimost < 0)
        return fx.message(say("exchange_deals", "Эта компания банкрот, у неё нельзя покупать акции"),
                          say("exchange_deals", "Банкрот"));
    if (company.pr >= 100)
        return fx.message(say("exchange_deals", "У вас 100% акций, больше их быть не может"),
                          say("exchange_deals", "У вас уже есть"));
    if (s.nalichnie < company.stoimostakcii)
        return fx.message(say("exchange_deals", "Нет наличных"), say("exchange_deals", "Нет денег"));

    // The old dividend leaves the income and the one for the larger holding comes in.
    s.dohod = sum(s.dohod, -std::int64_t{company.dahod});
    const Moved moved(s);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{company.stoimostakcii});
    moved.book(s, &Bookings::akciipokupka);
    company.pr += 1;
    poroverkabirza(s, fx);
    s.dohod = sum(s.dohod, company.dahod);
    proverka(s, fx);
}

void sell_stake(GameState& s, CompanyIndex c, Effects& fx) {
    Company& company = s.companies[c];
    if (company.pr <= 0)
        return fx.message(say("exchange_deals", "У вас 0% акций, меньше их быть не может"),
                          say("exchange_deals", "У вас их нет"));

    // The sold percent's share of the dividend, taken with the holding before the sale; the new dividend
    // is not added back.
    s.dohod = rounded(s.dohod - static_cast<double>(company.dahod) / company.pr);
    const Moved moved(s);
    s.nalichnie = sum(s.nalichnie, company.prodazaakcii);
    moved.book(s, &Bookings::akciiprodaza);
    company.pr -= 1;
    poroverkabirza(s, fx);
    proverka(s, fx);
}
