#pragma once

#include "game/items.h"

// Hiring and dismissing staff and workers on the buy/sell screen. A dismissal of staff is its box's
// Click, so an accident that clears the box dismisses exactly as the player does.
void hire_staff(StaffIndex s);
void dismiss_staff(StaffIndex s);
void hire_worker();
void dismiss_worker();
