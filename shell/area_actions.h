// What the main menu's area entries do. Each entry is one function, so the
// menu stays the same as the screens behind it grow.
#ifndef AREAFORGE_AREA_ACTIONS_H
#define AREAFORGE_AREA_ACTIONS_H

#include "area/area_class.h"

void create_area_action(area_class &area);
void load_area_action(area_class &area);
void edit_area_action(area_class &area);
// True when the whole area was written.
bool save_area_action(area_class &area);
void walk_area_action(area_class &area);

#endif
