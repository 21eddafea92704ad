// The fourteen reference list files that name the flags, types, spells and
// special functions the area file stores as numbers. They are read afresh
// at every use; this is the check that reads each one through at start-up.
#ifndef AREAFORGE_REFERENCE_LISTS_H
#define AREAFORGE_REFERENCE_LISTS_H

// Reads one list file in the layout of list_check_mode (0: names with
// flag values, 1: names only, 2: letter, name and number per entry) and
// reports on standard output what a builder needs to fix. A number that
// cannot be read ends the program through parse_error.
void check_list_file(const char *name);

#endif
