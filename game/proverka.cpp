#include "app/kapitor.h"
#include "screens/module1.h"
#include "ui/number_text.h"
#include "ui/program.h"

void proverka() {
    GameState& s = game();
    s.procenti = saturate_round<i32>(static_cast<double>(s.bank) * 5 / 100);
    s.sostoianie = saturate<i32>(std::int64_t{s.nedvizimost} + s.nalichnie + s.bank);

    Kapitor& screen = ui::screen<Kapitor>();
    using ui::number_text;
    screen.txtname->set_text(s.imia);
    screen.txtbirzday->set_number(s.vozrast);
    screen.txtnalichnie->set_number(s.nalichnie);
    screen.txtnedvizimost->set_number(s.nedvizimost);
    screen.txtbank->set_number(s.bank);
    screen.txtprocenti->set_number(s.procenti);
    screen.txtkredit->set_number(s.kredit);
    screen.txtrabocii->set_number(s.rabocii);
    screen.txtall->set_number(s.sostoianie);
    screen.txtvremia->set_text(s.vremia + "    " + number_text(s.god));
    screen.txtrashod->set_number(s.rashod);
    screen.txtdohod->set_number(s.dohod);
}
