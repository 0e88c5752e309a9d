/*
 * Calls to these three functions return at once and change nothing.
 */
#include "screens/health/social_ladder.h"

void show_position() {}
void show_credit_norm() {}
void promotion_attempt() {}
