// The window in which the user moves the area's vnum hundreds.
#ifndef AREAFORGE_REVNUM_WINDOW_H
#define AREAFORGE_REVNUM_WINDOW_H

#include <cstdint>

#include "area/area_class.h"
#include "area/revnum.h"

// One row per hundred of the area with the hundred it moves to; the key
// of a row types a new one, "V" renumbers, Esc leaves with nothing
// changed. Without any vnum only says so.
void revnum_window(area_class &area);

// The key of a row: "1" to "9", then ":" to "@".
char revnum_key(int entry);
// The column of a row's new hundred, right behind its label.
int16_t revnum_column(int16_t old_hundred);

#endif
