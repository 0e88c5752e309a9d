#include "game/deals/bank_deals.h"

#include "app/kapitor.h"
#include "game/deals/money.h"
#include "screens/module1.h"
#include "ui/number_text.h"
#include "ui/program.h"

void take_loan(i32 step) {
    GameState& s = game();
    if (std::int64_t{s.kredit} + step > s.normakredita) {
        return ui::message_box(
            "Больше мы тебе ничего не дадим вот твоя норма: " + ui::number_text(s.normakredita), "Недадим");
    }
    s.kredit = sum(s.kredit, step);
    s.nalichnie = sum(s.nalichnie, step);
    proverka();
}

// A step larger than the loan is ignored, so the last of it is paid off in ever smaller steps.
void repay_loan(i32 step) {
    GameState& s = game();
    if (s.kredit < step) return;
    if (s.nalichnie < step) return ui::message_box("Нет денег", "Нет денег");
    s.kredit = sum(s.kredit, -std::int64_t{step});
    s.nalichnie = sum(s.nalichnie, -std::int64_t{step});
    proverka();
}

void deposit(i32 step) {
    GameState& s = game();
    if (s.nalichnie < step) return;
    s.bank = sum(s.bank, step);
    s.nalichnie = sum(s.nalichnie, -std::int64_t{step});
    proverka();
}

void withdraw(i32 step) {
    GameState& s = game();
    if (s.bank < step) return;
    s.bank = sum(s.bank, -std::int64_t{step});
    s.nalichnie = sum(s.nalichnie, step);
    proverka();
}
