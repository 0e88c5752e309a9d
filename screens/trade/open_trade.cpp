#include "screens/trade/open_trade.h"

void open_buyshell() {}
void open_birja() {}
void open_bankir() {}
