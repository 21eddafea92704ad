// The list of the area's help entries, in file order, from which one is
// opened in its editor or a new one is made.
#ifndef AREAFORGE_HELP_LIST_H
#define AREAFORGE_HELP_LIST_H

#include <string>

#include "area/area_class.h"

// Runs until Esc, or Enter on an empty list; the bar starts on the first
// row and stays on the row last opened or made.
void help_list_screen(area_class &area);

// The rows, one per entry in help_list order: the level and the keywords.
void help_list_text(std::string &text);

#endif
