#pragma once

#include "screens/module1.h"

// A die of the season, round(r × faces): 0..faces, both ends half as likely as each face between.
inline i16 roll(int faces) {
    return saturate_round<i16>(module1().random.next() * faces);
}
