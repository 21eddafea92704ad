// The six lists of the area edit menu. Each runs until Esc, or Enter on an
// empty list; the bar starts on the first row each time.
#ifndef AREAFORGE_RECORD_LISTS_H
#define AREAFORGE_RECORD_LISTS_H

#include <string>

#include "area/area_class.h"
#include "area/records.h"

void mobile_list_screen(area_class &area);
void object_list_screen(area_class &area);
void room_list_screen(area_class &area);
void mob_reset_list_screen(area_class &area);
void object_reset_list_screen(area_class &area);
void put_reset_list_screen(area_class &area);

// A record's editor as its list opens it, its '*' and '!' doing what they
// do there (the findings of the check open them); the room's with the
// editor of one exit open over it (0 north .. 5 down; -1 none). True when
// the record is gone.
bool edit_listed_mobile(area_class &area, mob_class &mobile);
bool edit_listed_object(area_class &area, obj_class &object);
bool edit_listed_room(area_class &area, room_class &room,
                      int16_t exit_direction = -1);
// An 'M', 'O' or 'P' reset's editor as its list opens it.
bool edit_listed_reset(area_class &area, reset_class &reset);

// The rows each list shows, in list order, appended to the text.
void mobile_list_text(std::string &text);
void object_list_text(std::string &text);
void room_list_text(std::string &text);
void mob_reset_list_text(std::string &text);
void object_reset_list_text(std::string &text);
void put_reset_list_text(std::string &text);

#endif
