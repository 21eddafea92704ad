// Opening and reading the reference list files after the start-up check.
// A builder may edit one beside the running program, so a file that does
// not parse is treated like one that cannot be opened, and nothing else
// is lost.
#ifndef AREAFORGE_LIST_FILE_H
#define AREAFORGE_LIST_FILE_H

#include <cstdio>
#include <functional>

#include "area/tokenizer.h"

// The list file for reading, or null when there is no ordinary file of
// that name (a folder, a pipe or a device counts as none).
FILE *open_list_file(const char *name);

// Runs the read over the open file and closes it. The line count starts
// at 1 for the file and is what it was afterwards. False, with the error,
// when the file does not parse.
bool read_list_file(FILE *stream, parse_failure &failure,
                    const std::function<void(FILE *)> &read);

#endif
