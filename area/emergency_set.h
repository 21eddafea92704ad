// An emergency copy taken while changes of other files are planned (the
// references a re-vnum moved, written at the next save) is a set: beside
// the area's own copy, each of those files as the save would write it,
// under its own emergency name beside it (harbour.SAV beside harbour.are),
// and a list of the set under the area's emergency name with ".SET"
// (CITY.SET). The list holds one line per copy, the area's first: the
// copy's name, a blank, the name of the file it restores. Restoring a
// copy of a set alone would leave references pointing nowhere: all of
// them, or none.
#ifndef AREAFORGE_EMERGENCY_SET_H
#define AREAFORGE_EMERGENCY_SET_H

#include <string>
#include <utility>
#include <vector>

#include "area/area_class.h"

std::string emergency_set_name(const area_class &area);

struct emergency_set {
  std::string name; // the list, as it stands in the folder
  // Each copy and the file it restores, the area's first.
  std::vector<std::pair<std::string, std::string>> copies;
};

// After the area's own copy was written (under area_copy): the copies of
// the files the planned updates change, then the list. Nothing is shown
// (the terminal may be gone). Each copy is written whole beside its file,
// never over a file of the world, and either all of them are put in place
// or none. True with the set (only the area's copy, and no list, when the
// plan changes no file any more); false with the reason in a few words.
bool write_emergency_set(const area_class &area, const std::string &area_copy,
                         emergency_set &set, std::string &why);

// The set that an emergency copy (its name in the folder) belongs to: the
// newest list of the folder that names it and was written with it or
// after it, since a copy written alone later belongs to no set. False
// when there is none.
bool emergency_set_of(const std::string &copy, emergency_set &set);

#endif
