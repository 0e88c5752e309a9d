/*
 * Both functions are empty, so calling either does nothing.
 */
#include "persist/save_dialog.h"

void open_save_dialog() {}
void open_load_dialog() {}
