// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/numeric.h"
#include "game/random_source.h"

// A die of the season, round(r × faces): 0..faces, both ends half as likely as each face between.
inline i16 roll(RandomSource& random, int faces) {
    return saturate_round<i16>(random.next() * faces);
}
