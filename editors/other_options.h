// The window of the area's file name, re-vnum and rotation.
#ifndef AREAFORGE_OTHER_OPTIONS_H
#define AREAFORGE_OTHER_OPTIONS_H

#include "area/area_class.h"

// Runs until Esc, which it takes only while the area has a file name.
void other_options_window(area_class &area);

#endif
