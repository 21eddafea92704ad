// The main menu and its loop, and the credits screen.
#ifndef AREAFORGE_MAIN_MENU_H
#define AREAFORGE_MAIN_MENU_H

#include <cstdint>

#include "area/area_class.h"

// Runs the main menu until "Exit" is chosen (and the exit question, if
// any, is answered). The area stays open for the caller to close.
void run_main_menu(area_class &area);

// The flag behind the exit question and the status row's "modified": the
// open area differs from its file, as far as the history of changes
// knows at the main menu (a change, a create; not after a save, or after
// undoing back to the state saved).
extern bool unsaved_work;

void show_credits();

// Start-up after the list check and before the menu: screen prepared,
// record lists empty, cursor hidden.
void prepare_screen(area_class &area);
// The end of the run: the screen blanked and the area closed.
void finish_screen(area_class &area);

#endif
