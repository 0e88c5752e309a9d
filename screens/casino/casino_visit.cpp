#include "screens/casino/casino_visit.h"

void casino_visit() {}
