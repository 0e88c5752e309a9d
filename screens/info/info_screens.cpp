#include "screens/info/info_screens.h"

void show_about() {}
void show_help() {}
