// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/deals/bank_deals.h"

#include "base/number_text.h"
#include "base/say.h"
#include "game/deals/money.h"
#include "game/proverka.h"

using words::say;

// The sum is taken in 64 bits so that it cannot wrap before the comparison. A loan that lands
// exactly on the norm is granted.
void take_loan(GameState& s, i32 step, Effects& fx) {
    if (std::int64_t{s.kredit} + step > s.normakredita) {
        return fx.message(say("bank_deals", "Больше мы тебе ничего не дадим вот твоя норма: %1")
                              .arg(base::figure_text(s.normakredita)),
                          say("bank_deals", "Недадим"));
    }
    // The snapshot has to come before both changes, because book() records differences from it. A
    // step of 500 puts +500 on vzyatkredit and +500 on kreditshagi.
    const Moved moved(s);
    s.kredit = sum(s.kredit, step);
    s.nalichnie = sum(s.nalichnie, step);
    moved.book(s, &Bookings::vzyatkredit);
    proverka(s, fx);
}

// A step larger than the loan is ignored, so the last of it is paid off in ever smaller steps.
void repay_loan(GameState& s, i32 step, Effects& fx) {
    if (s.kredit < step) return;
    // Reached only when the loan is at least one step, so a player with too small a loan gets no
    // message even without cash.
    if (s.nalichnie < step) return fx.message(say("bank_deals", "Нет денег"), say("bank_deals", "Нет денег"));
    const Moved moved(s);
    s.kredit = sum(s.kredit, -std::int64_t{step});
    s.nalichnie = sum(s.nalichnie, -std::int64_t{step});
    moved.book(s, &Bookings::vozvratkredita);
    proverka(s, fx);
}

void deposit(GameState& s, i32 step, Effects& fx) {
    // Too little cash is passed over silently here, whereas repay_loan reports it.
    if (s.nalichnie < step) return;
    const Moved moved(s);
    s.bank = sum(s.bank, step);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{step});
    moved.book(s, &Bookings::vklad);
    proverka(s, fx);
}

void withdraw(GameState& s, i32 step, Effects& fx) {
    if (s.bank < step) return;
    const Moved moved(s);
    s.bank = sum(s.bank, -std::int64_t{step});
    s.nalichnie = sum(s.nalichnie, step);
    moved.book(s, &Bookings::snyatie);
    proverka(s, fx);
}
