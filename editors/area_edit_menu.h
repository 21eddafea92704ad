// The hub of editing: ten entries, seven of them lists of records.
#ifndef AREAFORGE_AREA_EDIT_MENU_H
#define AREAFORGE_AREA_EDIT_MENU_H

#include "area/area_class.h"

// Without an open area only says so. Otherwise runs until Esc, the bar
// on the entry chosen last, the first one when it opens.
void area_edit_menu(area_class &area);

#endif
