// The list of the area's shops: one row per mobile that keeps one.
#ifndef AREAFORGE_SHOP_LIST_H
#define AREAFORGE_SHOP_LIST_H

#include <string>

#include "area/area_class.h"

// Runs until Esc, or Enter on an empty list. 'C' gives a mobile chosen in
// the mobile picker a new shop (asking first when it has one); a row opens
// the shop editor, whose '*' deletes the shop.
void shop_list_screen(area_class &area);

// "#%i: " and the short description of every mobile with a shop, in
// mob_list order, appended to the text.
void shop_list_text(std::string &text);

#endif
