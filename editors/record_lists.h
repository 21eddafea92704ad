// The six lists of the area edit menu. Each runs until Esc, or Enter on an
// empty list; the bar starts on the first row each time.
#ifndef AREAFORGE_RECORD_LISTS_H
#define AREAFORGE_RECORD_LISTS_H

#include <string>

#include "area/area_class.h"

void mobile_list_screen(area_class &area);
void object_list_screen(area_class &area);
void room_list_screen(area_class &area);
void mob_reset_list_screen(area_class &area);
void object_reset_list_screen(area_class &area);
void put_reset_list_screen(area_class &area);

// The rows each list shows, in list order, appended to the text.
void mobile_list_text(std::string &text);
void object_list_text(std::string &text);
void room_list_text(std::string &text);
void mob_reset_list_text(std::string &text);
void object_reset_list_text(std::string &text);
void put_reset_list_text(std::string &text);

#endif
