// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "game/bookings.h"
#include "game/items.h"
#include "game/numeric.h"

// Ownership records: `est` is 1 while owned or hired (saved), `flag` is -1 then (what the rules test).
struct Building {
    i16 est = 0;
    i16 flag = 0;
    i32 cena = 0;     // price now
    i32 kupleno = 0;  // price paid
    i32 rashod = 0;   // upkeep per season
    i32 dohod = 0;    // income per season
};

struct Possession {
    i16 est = 0;
    i16 flag = 0;
    i32 cena = 0;
    i32 kupleno = 0;
    i32 rashod = 0;
};

struct Staff {
    i16 est = 0;
    i16 flag = 0;
    i32 cena = 0;      // hire price
    i32 zarplata = 0;  // season wage, fixed at hiring
};

struct Company {
    i32 stoimost = 0;       // value
    i32 stoimostakcii = 0;  // buy 1%
    i32 prodazaakcii = 0;   // sell 1%
    i32 dahod = 0;          // season dividend of the holding
    i32 pr = 0;             // held %
    i16 krizis = 0;         // bad news level this season
};

// The values of one program run, which no game owns and no restart touches.
struct ProgramRun {
    i16 zanovo = 0;
    std::string otvetvozrast;
    i16 nomerfaila = 0;
    std::string putsave;
    std::string putload;
    i16 rezim1 = 0;
    i16 rezim2 = 0;
};

struct GameState {
    // Player
    std::string imia;
    i16 vozrast = 0;
    i16 nachvozrast = 0;
    i16 sloznost = 0;
    i16 zdorovie = 0;
    i16 dolgojitie = 0;
    i16 polozenie = 0;
    i16 godiposle = 0;
    bool dostignuto = false;

    // Calendar
    i16 god = 0;
    i16 sezon = 0;
    std::string vremia;

    // Money and the bank
    i32 nalichnie = 0;
    i32 nedvizimost = 0;
    i32 bank = 0;
    i32 procenti = 0;
    i32 kredit = 0;
    i32 godikredita = 0;
    i32 normakredita = 0;
    i32 dohod = 0;
    i32 rashod = 0;
    i32 sostoianie = 0;

    // Workers: entries 1..rabociitop of the wage stack hold the wages in hiring order.
    i16 rabocii = 0;
    i16 rabociitop = 0;
    std::array<i16, 52> rabociizarplata{};
    i32 cenarabochego = 0;

    ItemArray<StaffIndex, Staff, kStaffKinds> staff;
    ItemArray<BuildingIndex, Building, kBuildings> buildings;
    ItemArray<PossessionIndex, Possession, kPossessions> possessions;
    ItemArray<CompanyIndex, Company, kCompanies> companies;

    // Pending news and the season report's next free line
    i16 novost1 = 0;
    std::string novost1text;
    i16 novost2 = 0;
    std::string novost2text;
    i16 novost3 = 0;
    std::string novost3text;
    i16 strokaitogov = 0;

    // Dice of the season turn
    i16 kubik = 0;
    i16 kubiknovosti = 0;
    i16 kubikdraka = 0;

    ProgramRun run;
    Bookings bookings;
};
