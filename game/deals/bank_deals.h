#pragma once

#include "game/numeric.h"

// The bank's four moves between cash and its two accounts, each by a fixed step.
void take_loan(i32 step);
void repay_loan(i32 step);
void deposit(i32 step);
void withdraw(i32 step);
