// Names of values and flags printed from the reference list files, which
// are opened and read from the start at every use.
#ifndef AREAFORGE_WALK_LIST_NAMES_H
#define AREAFORGE_WALK_LIST_NAMES_H

#include <cstdint>

enum class name_style {
  as_written, // the name as the file has it; "unknown" / the flag sentence
  as_tag,     // " <name>" lowered / " [NAME]" per flag
};

// A value list entry's name. A file that cannot be opened is reported in
// its place, with the name as given.
void print_value_name(int16_t value, const char *file_name, name_style style);
// The names of the flags of a flag list entry sharing a bit with the word.
void print_flag_names(uint32_t flags, const char *file_name, name_style style);

#endif
