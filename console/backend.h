// What a backend supplies to the screen layer. Exactly one backend is
// linked: the terminal one into the program, the headless one into tests.
#ifndef AREAFORGE_BACKEND_H
#define AREAFORGE_BACKEND_H

#include "console/console.h"

// Extended keys come from a backend as extended_key_flag | scan code.
const int extended_key_flag = 0x100;

// The cells and cursor a backend shows.
const screen_cell *console_screen_cells();

void backend_start();
void backend_stop();
// Shows what changed, then waits for one key.
int backend_read_key();
// Shows what changed, without waiting.
void backend_show();
void backend_wait_seconds(int seconds);

#endif
