// The window in which a mobile's shop is edited.
#ifndef AREAFORGE_SHOP_EDITOR_H
#define AREAFORGE_SHOP_EDITOR_H

#include <cstdint>

#include "area/records.h"

// Edits the keeper's shop (which must be set) in place, in a window over
// the screen. Gives back editor_keep (Esc) or editor_delete ('*', asked
// without a question); the caller deletes.
int16_t shop_editor(mob_class &keeper);

#endif
