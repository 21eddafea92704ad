// The save of the open area as one set of files (console/save_set.h):
// its own file, the byte copy of a file this run never read that it
// replaces, every other file of the world that planned changes touch with
// the backup of its old bytes, and any further file the caller adds.
#ifndef AREAFORGE_AREA_SAVE_H
#define AREAFORGE_AREA_SAVE_H

#include <string>
#include <vector>

#include "area/area_class.h"
#include "console/save_set.h"

// Writes the set; keep_copy adds the byte copy of the file now under the
// area's name to its backup name. False, after a message and with every
// file and backup as it was, when any of it cannot be written. True also
// when the set is decided but a rename failed: the next run puts the rest
// in place (a message says so).
bool write_area_save_set(area_class &area, bool keep_copy,
                         std::vector<save_member> extra);

// A file name for a message line, cut to at most room characters.
std::string fitted_name(const std::string &name, size_t room);
// "\n   NAME Cannot be Written.\n   Nothing Saved."
std::string cannot_be_written(const std::string &name);

#endif
