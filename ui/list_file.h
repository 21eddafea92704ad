// Opening and reading the reference list files. A list file of the
// current folder always wins; where there is none, the installed default
// of that name is used. A builder may edit a list file beside the running
// program, so after the start-up check a file that does not parse is
// treated like one that cannot be opened, and nothing else is lost.
#ifndef AREAFORGE_LIST_FILE_H
#define AREAFORGE_LIST_FILE_H

#include <cstdio>
#include <functional>
#include <string>

#include "area/tokenizer.h"

// The folder of the default list files; "" (the start) means there are
// none, as in the tests. The program sets it at start-up.
void set_default_list_folder(const std::string &folder);
const std::string &default_list_folder();
// Where the installed defaults are, found from the program's own place:
// share/areaforge beside its bin folder, or the demo folder of a build
// tree; "" when neither is there.
std::string installed_list_folder();

// The list file for reading: the ordinary file of that name in the current
// folder, else the default of that name (and then *from_default is set).
// Null when neither exists; a folder, a pipe or a device counts as none.
FILE *open_list_file(const char *name, bool *from_default = nullptr);

// Runs the read over the open file and closes it. The line count starts
// at 1 for the file and is what it was afterwards. False, with the error,
// when the file does not parse.
bool read_list_file(FILE *stream, parse_failure &failure,
                    const std::function<void(FILE *)> &read);

#endif
