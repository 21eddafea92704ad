// The copy of unsaved work that the program leaves when a signal ends it
// (a dropped connection): the area's backup name with ".SAV" in place of
// ".TLV" (HARBOUR.SAV), or "AREA%i.SAV" by area number for an area
// without a file name. It is written whole and atomically, never through
// a link and never over the area file itself.
#ifndef AREAFORGE_EMERGENCY_COPY_H
#define AREAFORGE_EMERGENCY_COPY_H

#include <string>

#include "area/area_class.h"

std::string emergency_copy_name(const area_class &area);
// The emergency name of any file of the world by the same rule, beside
// it; "" when nothing would stand before its ".SAV".
std::string emergency_name_of(const std::string &file_name);

// Writes the open area under its emergency name without showing anything
// (the terminal may be gone). True with the name written (as it stands in
// the folder); false with the reason in a few words. A field the text
// editor runs on goes in as the editor holds it: the work being typed.
bool write_emergency_copy(area_class &area, std::string &written,
                          std::string &why);

// Whether the area's emergency copy is an ordinary file written later than
// the area file.
bool emergency_copy_is_newer(const area_class &area);
// Right after a load: says so in a message box when the loaded file's
// emergency copy is newer, so that the work in it is not forgotten.
void report_newer_emergency_copy(area_class &area);

#endif
