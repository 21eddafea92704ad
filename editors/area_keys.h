// F2, Ctrl-Z and Ctrl-Y act on the whole area from the main menu, the area
// edit menu and the lists of its records alike.
#ifndef AREAFORGE_AREA_KEYS_H
#define AREAFORGE_AREA_KEYS_H

#include <cstdint>
#include <string>

#include "area/area_class.h"

// key: menu_check_key, menu_undo_key or menu_redo_key (ui/textwin.h). An
// undo or redo says on row 25 what it did, until the next key.
void act_on_area_key(area_class &area, int16_t key);

// Undoes (menu_undo_key) or redoes (menu_redo_key) the last change and
// gives the line that says so: " Undone: Edit Room #3001", " Nothing to
// Undo.". A step that plans moves in other files adds how many follow at
// the next save.
std::string undo_or_redo(int16_t key);

// The name of a change made to one record: "Edit Room #3001"; without a
// number for a vnum of 0 or less.
std::string record_change_label(const char *verb, const char *kind,
                                int16_t vnum);

#endif
