// F2, Ctrl-Z and Ctrl-Y act on the whole area from the main menu, the area
// edit menu and the lists of its records alike.
#ifndef AREAFORGE_AREA_KEYS_H
#define AREAFORGE_AREA_KEYS_H

#include <cstdint>

#include "area/area_class.h"

// key: menu_check_key, menu_undo_key or menu_redo_key (ui/textwin.h).
void act_on_area_key(area_class &area, int16_t key);

#endif
