#pragma once

// "Конец сезона": the season ends, money is booked, fate strikes, the report is shown and every price
// moves on.
void season_turn();
