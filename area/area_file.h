// Reading and writing whole area files.
#ifndef AREAFORGE_AREA_FILE_H
#define AREAFORGE_AREA_FILE_H

#include <cstdio>

#include "area/area_class.h"
#include "console/files.h"

#include "area/tokenizer.h"

struct reading_log;

// Reads blocks up to "#$", filling the header and the nine lists. On a
// parse error nothing of the file stays in the lists or the header, and
// the error is thrown (parse_failure) to the caller. Given a log, the
// reader first empties it and then notes there what it read where
// (area/reading_log.h); after a parse error the log is empty.
void read_area_file(area_class &area, FILE *stream, reading_log *log = nullptr);
// The same, giving the error back instead; true when the file was read.
bool read_area_file(area_class &area, FILE *stream, parse_failure &failure,
                    reading_log *log = nullptr);

// Writes the whole area to an open stream; false when any write failed.
bool write_area_stream(area_class &area, FILE *stream);
// Writes the whole area under the name. On failure the writer shows its
// own message box; the result tells whether the whole file was written.
// A copy the program makes on its own (links replaced, not followed)
// passes link_handling::replace.
bool write_area_file(area_class &area, const char *file_name,
                     link_handling links = link_handling::follow);
// Writes the area under its own file name.
bool save_area(area_class &area);

#endif
