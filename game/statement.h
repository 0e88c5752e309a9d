#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/history.h"

// How the cash went from one snapshot to the next: it always adds up, because the player's own deals are
// whatever the booked lines leave of the change.
struct Statement {
    std::int64_t nachalo = 0;
    std::int64_t dohod = 0;
    std::int64_t dividendy = 0;
    std::int64_t rashod = 0;
    std::int64_t proisshestvia = 0;
    std::int64_t sdelki = 0;
    std::int64_t konec = 0;
    std::int64_t procenti = 0;
    std::int64_t rostkredita = 0;
};

// The statement of the season that ended with snapshot `i`, 1 <= i < the number of snapshots.
Statement statement(const History& history, std::size_t i);

// The statement's lines under their own names, the cash lines from start to end first.
struct StatementLine {
    const char* name;
    std::int64_t Statement::*amount;
};
inline constexpr std::size_t kCashLines = 7;
inline constexpr std::array<StatementLine, 9> kStatementLines{{
    {"nachalo", &Statement::nachalo},
    {"dohod", &Statement::dohod},
    {"dividendy", &Statement::dividendy},
    {"rashod", &Statement::rashod},
    {"proisshestvia", &Statement::proisshestvia},
    {"sdelki", &Statement::sdelki},
    {"konec", &Statement::konec},
    {"procenti", &Statement::procenti},
    {"rostkredita", &Statement::rostkredita},
}};
