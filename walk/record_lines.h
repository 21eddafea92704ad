// The one-line pictures of mobiles and objects with their tags.
#ifndef AREAFORGE_WALK_RECORD_LINES_H
#define AREAFORGE_WALK_RECORD_LINES_H

#include "area/records.h"

// The short description as stored, or its placeholder.
const char *short_or_placeholder(const char *short_description);
// The short description with a capital first letter (the record keeps its
// own), or its placeholder.
void print_capitalised_short(const char *short_description);

void print_mobile_line(const mob_class &mobile);
// Long form for objects on the floor; short form for objects worn, carried
// or contained.
void print_object_line(const obj_class &object, bool long_form);

// The line of a reset whose record the area does not have.
void print_missing_object(int16_t vnum);
void print_missing_mobile(int16_t vnum);

#endif
