// The full-screen editor of one mobile, and the copy rule of the mobile
// list.
#ifndef AREAFORGE_MOBILE_EDITOR_H
#define AREAFORGE_MOBILE_EDITOR_H

#include <cstdint>

#include "area/records.h"

// Edits the mobile in place. Gives back editor_keep (Esc), editor_copy
// ('!') or editor_delete ('*'); the caller copies or deletes. Expects a
// blank screen and leaves one.
int16_t mobile_editor(mob_class &mobile);

// Fills a new mobile from an edited one: own copies of its texts, its
// flags and numbers, the file's numbers the editor does not show. Not its
// vnum and not its shop.
void copy_mobile(mob_class &copy, const mob_class &edited);

#endif
