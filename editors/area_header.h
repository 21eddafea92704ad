// The window of the area's own text and number.
#ifndef AREAFORGE_AREA_HEADER_H
#define AREAFORGE_AREA_HEADER_H

#include "area/area_class.h"

// Edits the area string and the area number (at most 310) until Esc.
void area_header_window(area_class &area);

#endif
