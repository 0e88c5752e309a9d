/*
 * Here fate never strikes: sluchai changes nothing and both checks let the game go on.
 */
#include "season/fate.h"

void sluchai() {}

Outcome pizdelka() {
    return Outcome::goes_on;
}

Outcome proverkanadolgojitie() {
    return Outcome::goes_on;
}
