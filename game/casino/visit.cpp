#include "game/casino/visit.h"

void begin_visit(CasinoVisit& v, i32 cash, RandomSource& random) {
    v.chips = {};
    random.reseed_from_clock();
    v.stavki = 0;
    v.nal = cash;
}

void count_chips(CasinoVisit& v) {
    v.fishki = v.chips.total();
}

bool buy_chips(CasinoVisit& v, ChipUnit unit) {
    if (v.nal < info(unit).price) return false;
    v.nal -= info(unit).price;
    v.chips.add_units(unit, 1);
    return true;
}

std::int64_t cash_out(const CasinoVisit& v) {
    return std::int64_t{v.fishki} * kCashOutPerChip + v.nal;
}
