/*
 * A news draw here rolls nothing and prints nothing.
 */
#include "season/news.h"

void proverkapogoda() {}
