// Every field of every record of the open area as text, in list order, so
// that two reads of an area can be compared record for record.
#ifndef AREAFORGE_TESTS_AREA_DUMP_H
#define AREAFORGE_TESTS_AREA_DUMP_H

#include <string>

#include "area/area_class.h"

// Null and empty texts look alike, as they mean the same.
std::string dump_area(const area_class &area);

#endif
