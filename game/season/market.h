#pragma once

// Moves the ten company values one season on: the random rise, the bad-news penalties, the difficulty
// drag and the windfall.
void cennikbirza();

// Derives every company's buy and sell price of one percent and the holding's dividend from its value,
// and writes the exchange screen's fifty fields.
void poroverkabirza();
