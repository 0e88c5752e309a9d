#pragma once

// New prices for labour, buildings and possessions, drawn for the current year, written into the state
// and into the buy/sell screen's price fields.
void cennik();
