// The window in which a mobile's shop is edited.
#ifndef AREAFORGE_SHOP_EDITOR_H
#define AREAFORGE_SHOP_EDITOR_H

#include <cstdint>

#include "area/records.h"

// Edits the keeper's shop (which must be set) in place, in a window over
// the screen. Gives back editor_keep (Esc) or editor_delete ('*', asked
// without a question); the caller deletes.
int16_t shop_editor(mob_class &keeper);
// The same for a shop line kept for a keeper of that vnum that is not the
// file's own (another file's mobile, or a second line).
int16_t shop_editor(shop_entry &shop, int16_t keeper_vnum);

#endif
