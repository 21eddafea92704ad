// Naming a saved area in the folder's area.lst, so that the server and
// the world beside the open area find it.
#ifndef AREAFORGE_AREA_LIST_ENTRY_H
#define AREAFORGE_AREA_LIST_ENTRY_H

#include <string>

#include "area/area_class.h"

// After a save, when the folder has an area.lst: if it does not name the
// open area, asks whether to add it, and on yes writes its line before
// the "$" that ends the list; if it names the area under the name the
// area had before a rename, asks whether to change that word to the new
// name. Each is asked once per name in this run; a name the server could
// not read as one word of area.lst is refused, saying why.
void offer_area_list_entry(area_class &area);

// The content of area.lst with a line of the name before its "$" (or at
// its end, followed by a "$", when it has none), and with a blank after
// that "$", which the server needs to end the word.
std::string with_area_list_line(const std::string &content,
                                const std::string &name);

// The content of area.lst with its first word spelt `listed` (up to the
// "$") changed to the name, every other byte as it was; false, with the
// content unchanged, when no word up to the "$" is spelt so.
bool rename_in_area_list(std::string &content, const std::string &listed,
                         const std::string &name);

#endif
