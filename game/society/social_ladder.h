#pragma once

// The social ladder: the two messages of the main screen and the lawyer's promotion attempt.
void show_position();
void show_credit_norm();
void promotion_attempt();
