// What each hundred of the re-vnum window is to the world: the area's
// own, shared with another file, or another file's.
#ifndef AREAFORGE_REVNUM_MARKS_H
#define AREAFORGE_REVNUM_MARKS_H

#include <string>
#include <vector>

#include "area/revnum.h"

struct hundred_marks {
  // False without other files: no marks, and every hundred may move.
  bool shown = false;
  // Per entry: "own", "shared with city", "city", or "" when no file
  // defines a record in it.
  std::vector<std::string> texts;
  std::vector<bool> own; // the area defines a record in it

  bool movable(int entry) const {
    return !shown || own[static_cast<size_t>(entry)];
  }
};

// Marks the table's hundreds by the records' own vnums: those of the open
// area and those of the other files, the first in area.lst order naming.
hundred_marks mark_hundreds(const revnum_table &table);

#endif
