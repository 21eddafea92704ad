// Walk-through mode: the builder walks the open area as a player would,
// with a line-oriented command interpreter.
#ifndef AREAFORGE_WALK_H
#define AREAFORGE_WALK_H

#include "area/area_class.h"

// Returns on "quit", or at once when the area cannot be walked.
void walk_through_mode(area_class &area);

#endif
