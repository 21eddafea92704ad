// Files of the current folder, matched by name without regard to letter
// case: the exact name first, otherwise the first match in name order.
#ifndef AREAFORGE_FILES_H
#define AREAFORGE_FILES_H

#include <cstdio>
#include <string>
#include <vector>

// The name of the existing file of the current folder that the name
// matches ignoring case, or the name itself when none does.
std::string file_resolve_name(const char *name);
bool file_exists(const char *name);

FILE *file_open_read(const char *name);
// Creates or empties the file; an existing file that matches ignoring case
// is the one written, and a symbolic link writes its target.
FILE *file_open_write(const char *name);
bool file_delete(const char *name);

// Ordinary files (a symbolic link to one counts), not hidden, whose names
// end in ".are" in any case, in name order ignoring case.
std::vector<std::string> list_area_files();

// Seams for tests, which run as root and so cannot rely on permissions:
// the next file_open_write fails, or the next file opened for writing
// fails once the given number of bytes has been written.
void files_fail_next_open_write();
void files_fail_writes_after(long bytes);
void files_clear_failures();

#endif
