/*
 * Refreshes the interest and total worth derived from the game state, then copies the state's
 * figures into the main screen's fields, so it has to run again after a change for the screen to
 * show it.
 */
#include "core/kapitor.h"
#include "core/module1.h"
#include "ui/number_text.h"
#include "ui/program.h"

void proverka() {
    GameState& s = game();
    // Multiplying as double keeps bank * 5 from overflowing i32; a deposit of 2000 gives 100.
    s.procenti = saturate_round<i32>(static_cast<double>(s.bank) * 5 / 100);
    s.sostoianie = saturate<i32>(std::int64_t{s.nedvizimost} + s.nalichnie + s.bank);

    Kapitor& screen = ui::screen<Kapitor>();
    using ui::number_text;
    screen.txtname->set_text(s.imia);
    screen.txtbirzday->set_text(number_text(s.vozrast));
    screen.txtnalichnie->set_text(number_text(s.nalichnie));
    screen.txtnedvizimost->set_text(number_text(s.nedvizimost));
    screen.txtbank->set_text(number_text(s.bank));
    screen.txtprocenti->set_text(number_text(s.procenti));
    screen.txtkredit->set_text(number_text(s.kredit));
    screen.txtrabocii->set_text(number_text(s.rabocii));
    screen.txtall->set_text(number_text(s.sostoianie));
    screen.txtvremia->set_text(s.vremia + "    " + number_text(s.god));
    screen.txtrashod->set_text(number_text(s.rashod));
    screen.txtdohod->set_text(number_text(s.dohod));
}
