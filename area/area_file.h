// Reading and writing whole area files.
#ifndef AREAFORGE_AREA_FILE_H
#define AREAFORGE_AREA_FILE_H

#include <cstdio>

#include "area/area_class.h"
#include "console/files.h"

#include "area/tokenizer.h"

// Reads blocks up to "#$", filling the header and the nine lists. On a
// parse error nothing of the file stays in the lists or the header, and
// the error is thrown (parse_failure) to the caller.
void read_area_file(area_class &area, FILE *stream);
// The same, giving the error back instead; true when the file was read.
bool read_area_file(area_class &area, FILE *stream, parse_failure &failure);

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
