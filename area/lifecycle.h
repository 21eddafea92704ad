// Opening and ending the one area: create, load, save and the file name
// test that create and the area header share.
#ifndef AREAFORGE_LIFECYCLE_H
#define AREAFORGE_LIFECYCLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/tokenizer.h"
#include "console/save_set.h"

// Asks whether to save an open area, then lets the user enter the number
// and file name of a new, empty one.
void create_area(area_class &area);
// Lets the user choose an area file of the current folder, replaces the
// open area with it (asking to save first) and writes the backup copy.
void load_area(area_class &area);
// Reads the opened file of that name into the closed area, closes the
// stream, and does what follows a load: file name, area number, sorts.
// False, with nothing read, on a parse error.
bool read_opened_area(area_class &area, const char *name, FILE *stream,
                      parse_failure &failure);
// The backup copy of a loaded area (links replaced, never followed); its
// failure is shown by the writer.
bool write_backup_copy(area_class &area);
// Writes the open area under its own file name, in one set with the
// other files its planned changes touch, the backups and any extra file
// (area/area_save.h); true when the set was written (any failure is
// reported in a message box). A file that someone else changed since this
// run last read or wrote it is replaced only when the user says so; false,
// with nothing written, when not.
bool save_current_area(area_class &area, std::vector<save_member> extra = {});

// Takes over the typed name and frees it. The result is a new upper-case
// name of this folder ending in ".ARE", or null when the name was refused
// (with a message) or the user declined an existing file.
char *check_file_name(char *name);

// The hundred (vnum / 100) that the most mobiles, objects and rooms share,
// counted in list order over at most ten hundreds, the first to enter
// winning a tie; false when there are no such records.
bool most_common_hundred(int16_t &hundred);

#endif
