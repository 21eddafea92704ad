// The full-screen editor of one object.
#ifndef AREAFORGE_OBJECT_EDITOR_H
#define AREAFORGE_OBJECT_EDITOR_H

#include <cstdint>

#include "area/records.h"

// Edits the object in place, its values, applies and extra descriptions
// in windows of their own. Gives back editor_keep (Esc), editor_copy ('!')
// or editor_delete ('*'); the caller copies or deletes. Expects a blank
// screen and leaves one.
int16_t object_editor(obj_class &object);

// Fills a new object from an edited one: own copies of its texts, applies
// and extra descriptions, and every number and flag. Its vnum stays its
// own, and no reset comes with it.
void copy_object(obj_class &copy, const obj_class &edited);

// The spell values of a scroll, potion or pill (values 1 to 3) or of a
// wand or staff (value 3) that SPELLS.LST does not list, as a mask of
// bits 1 << value; 0 for other types or when the file cannot be read.
// The server stops at boot on a spell number it does not know.
unsigned unknown_spell_values(const obj_class &object);

#endif
