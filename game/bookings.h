// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "base/say.h"

// The money moves of a program run, each added by the rule that moves the money. Nothing resets them, not
// even a load or a new game: the history takes the difference from one snapshot to the next. No save
// keeps them.
struct Bookings {
    // Cash
    std::int64_t dohod = 0;           // the buildings' income
    std::int64_t dividendy = 0;       // the dividends of the stakes held
    std::int64_t rashod = 0;          // upkeep and wages, negative
    std::int64_t pokupki = 0;         // buildings and possessions bought
    std::int64_t prodazi = 0;         // buildings and possessions sold by the player
    std::int64_t nayom = 0;           // staff and workers hired
    std::int64_t vklad = 0;           // cash put into the deposit
    std::int64_t snyatie = 0;         // cash taken from the deposit
    std::int64_t vzyatkredit = 0;     // loans taken
    std::int64_t vozvratkredita = 0;  // loans repaid
    std::int64_t akciipokupka = 0;    // stakes bought
    std::int64_t akciiprodaza = 0;    // stakes sold
    std::int64_t vhod = 0;            // the casino's entrance
    std::int64_t fishkikupleni = 0;   // chips bought
    std::int64_t fishkiobmen = 0;     // chips changed back into money on the way out
    std::int64_t gospital = 0;        // the emergency hospital
    std::int64_t avarii = 0;          // what the accidents' forced sales paid back
    std::int64_t ulica = 0;           // what the street took
    // The deposit and the loan
    std::int64_t bankshagi = 0;    // the deposit's change by the player's deposits and withdrawals
    std::int64_t procenti = 0;     // interest credited to the deposit
    std::int64_t ograblenie = 0;   // the deposit lost to a bank robbery
    std::int64_t kreditshagi = 0;  // the loan's change by the player's loans and repayments
    std::int64_t rostkredita = 0;  // the loan's growth
};

enum class BookingPart { cash, deposit, loan };

// Every booking under its own name and caption, in the statement's order.
struct BookingLine {
    const char* name;
    const char* caption;
    BookingPart part;
    std::int64_t Bookings::*amount;
};

inline constexpr std::array<BookingLine, 23> kBookingLines{{
    {"dohod", SAY_LATER("bookings", "Доход от недвижимости"), BookingPart::cash, &Bookings::dohod},
    {"dividendy", SAY_LATER("bookings", "Дивиденды по акциям"), BookingPart::cash, &Bookings::dividendy},
    {"rashod", SAY_LATER("bookings", "Содержание и зарплата"), BookingPart::cash, &Bookings::rashod},
    {"avarii", SAY_LATER("bookings", "Аварии: вынужденные продажи"), BookingPart::cash, &Bookings::avarii},
    {"ulica", SAY_LATER("bookings", "Улица: украдено"), BookingPart::cash, &Bookings::ulica},
    {"gospital", SAY_LATER("bookings", "Госпитализация"), BookingPart::cash, &Bookings::gospital},
    {"pokupki", SAY_LATER("bookings", "Куплено имущества"), BookingPart::cash, &Bookings::pokupki},
    {"prodazi", SAY_LATER("bookings", "Продано имущества"), BookingPart::cash, &Bookings::prodazi},
    {"nayom", SAY_LATER("bookings", "Наём персонала и рабочих"), BookingPart::cash, &Bookings::nayom},
    {"vklad", SAY_LATER("bookings", "Положено на вклад"), BookingPart::cash, &Bookings::vklad},
    {"snyatie", SAY_LATER("bookings", "Снято со вклада"), BookingPart::cash, &Bookings::snyatie},
    {"vzyatkredit", SAY_LATER("bookings", "Взято в кредит"), BookingPart::cash, &Bookings::vzyatkredit},
    {"vozvratkredita", SAY_LATER("bookings", "Возвращено банку"), BookingPart::cash,
     &Bookings::vozvratkredita},
    {"akciipokupka", SAY_LATER("bookings", "Куплено акций"), BookingPart::cash, &Bookings::akciipokupka},
    {"akciiprodaza", SAY_LATER("bookings", "Продано акций"), BookingPart::cash, &Bookings::akciiprodaza},
    {"vhod", SAY_LATER("bookings", "Вход в казино"), BookingPart::cash, &Bookings::vhod},
    {"fishkikupleni", SAY_LATER("bookings", "Куплено фишек"), BookingPart::cash, &Bookings::fishkikupleni},
    {"fishkiobmen", SAY_LATER("bookings", "Фишки и деньги из казино"), BookingPart::cash,
     &Bookings::fishkiobmen},
    {"bankshagi", SAY_LATER("bookings", "Ваши вклады и снятия"), BookingPart::deposit, &Bookings::bankshagi},
    {"procenti", SAY_LATER("bookings", "Проценты на вклад"), BookingPart::deposit, &Bookings::procenti},
    {"ograblenie", SAY_LATER("bookings", "Ограбление банка"), BookingPart::deposit, &Bookings::ograblenie},
    {"kreditshagi", SAY_LATER("bookings", "Ваши займы и возвраты"), BookingPart::loan,
     &Bookings::kreditshagi},
    {"rostkredita", SAY_LATER("bookings", "Рост кредита"), BookingPart::loan, &Bookings::rostkredita},
}};

// What was booked from `before` to `after`, line by line.
inline Bookings booked_between(const Bookings& before, const Bookings& after) {
    Bookings moved;
    for (const BookingLine& line : kBookingLines)
        moved.*line.amount = after.*line.amount - before.*line.amount;
    return moved;
}
