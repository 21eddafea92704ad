// The window in which one help entry is edited: its level, its keywords
// and its text.
#ifndef AREAFORGE_HELP_EDITOR_H
#define AREAFORGE_HELP_EDITOR_H

#include <cstdint>

#include "area/records.h"

// Edits the entry in place, in a window over the screen. Gives back
// editor_keep (Esc with keywords the server can read) or editor_delete
// (Y to the delete question, or Y to dropping a new entry left without
// keywords); the caller deletes. A new entry is one just made by the list.
int16_t help_editor(help_class &help, bool is_new);

// Keywords the server cannot keep: blank ones, and those whose first
// character past the blanks is "$", where it ends the #HELPS block.
bool help_keywords_refused(const char *keywords);

#endif
