#include "game/deals/exchange_deals.h"

#include "app/kapitor.h"
#include "game/deals/money.h"
#include "game/season/market.h"
#include "screens/module1.h"
#include "ui/program.h"

void buy_stake(CompanyIndex c) {
    GameState& s = game();
    Company& company = s.companies[c];
    if (company.stoimost < 0)
        return ui::message_box("Эта компания банкрот, у неё нельзя покупать акции", "Банкрот");
    if (company.pr >= 100)
        return ui::message_box("У вас 100% акций, больше их быть не может", "У вас уже есть");
    if (s.nalichnie < company.stoimostakcii) return ui::message_box("Нет наличных", "Нет денег");

    // The old dividend leaves the income and the one for the larger holding comes in.
    s.dohod = sum(s.dohod, -std::int64_t{company.dahod});
    s.nalichnie = sum(s.nalichnie, -std::int64_t{company.stoimostakcii});
    company.pr += 1;
    poroverkabirza();
    s.dohod = sum(s.dohod, company.dahod);
    proverka();
}

void sell_stake(CompanyIndex c) {
    GameState& s = game();
    Company& company = s.companies[c];
    if (company.pr <= 0) return ui::message_box("У вас 0% акций, меньше их быть не может", "У вас их нет");

    // The sold percent's share of the dividend, taken with the holding before the sale; the new dividend
    // is not added back.
    s.dohod = rounded(s.dohod - static_cast<double>(company.dahod) / company.pr);
    s.nalichnie = sum(s.nalichnie, company.prodazaakcii);
    company.pr -= 1;
    poroverkabirza();
    proverka();
}
