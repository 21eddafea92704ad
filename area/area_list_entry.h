// Naming a saved area in the folder's area.lst, so that the server and
// the world beside the open area find it.
#ifndef AREAFORGE_AREA_LIST_ENTRY_H
#define AREAFORGE_AREA_LIST_ENTRY_H

#include <string>
#include <vector>

#include "area/area_class.h"
#include "console/save_set.h"

// Before a save, when the folder has an area.lst: if it does not name the
// open area, asks whether to add it; if it names the area under the name
// the area had before a rename, asks whether to change that word to the
// new name. Each is asked once per name in this run; a name the server
// could not read as one word of area.lst is refused, saying why. On yes,
// area.lst's new content joins the save's set, so that area.lst and the
// file it names are put in place together.
struct area_list_change {
  bool planned = false; // area.lst is among the members
  bool renamed = false; // a rename; otherwise the line added
  std::string name;
};
area_list_change plan_area_list_entry(area_class &area,
                                      std::vector<save_member> &members);
// The set is in place: the world learns area.lst's new word.
void area_list_entry_in_place(area_class &area, const area_list_change &change);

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
