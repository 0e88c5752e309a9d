#include "season/season_turn.h"

void season_turn() {}
