// Naming a saved area in the folder's area.lst, so that the server and
// the world beside the open area find it.
#ifndef AREAFORGE_AREA_LIST_ENTRY_H
#define AREAFORGE_AREA_LIST_ENTRY_H

#include <string>

#include "area/area_class.h"

// After a save: when the folder has an area.lst that does not name the
// open area, asks once per file name in this run whether to add it, and
// on yes writes its line before the "$" that ends the list.
void offer_area_list_entry(area_class &area);

// The content of area.lst with a line of the name before its "$" (or at
// its end, followed by a "$", when it has none).
std::string with_area_list_line(const std::string &content,
                                const std::string &name);

#endif
