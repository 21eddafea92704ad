// The list of the area's shops: one row per mobile that keeps one, then
// one per shop line kept for another file's mobile.
#ifndef AREAFORGE_SHOP_LIST_H
#define AREAFORGE_SHOP_LIST_H

#include <cstdint>
#include <string>

#include "area/area_class.h"

// Runs until Esc, or Enter on an empty list. 'C' gives a mobile chosen in
// the mobile picker a new shop (asking first when it has one); a row opens
// the shop editor, whose '*' deletes the shop.
void shop_list_screen(area_class &area);

// The shop editor on the keeper's shop (its own, else its first kept
// line) as the list opens it; false when it has none to open.
bool edit_listed_shop(area_class &area, int16_t keeper);

// "#%i: " and the short description of every mobile with a shop, in
// mob_list order, then of the keeper of every kept shop line, in file
// order, with its file's label when it is another file's mobile; appended
// to the text.
void shop_list_text(std::string &text);

// Whether the world's mobile of that vnum has a shop in its own file,
// which a shop line of the open area would replace in the server.
bool has_shop_elsewhere(int16_t vnum);

#endif
