#pragma once

// "Save" and "Load": the save/load dialog in its save or its load mode.
void open_save_dialog();
void open_load_dialog();
