// What stands and lies in a room: the mobiles and objects its resets put
// there, searched by keyword with a count.
#ifndef AREAFORGE_WALK_ROOM_CONTENTS_H
#define AREAFORGE_WALK_ROOM_CONTENTS_H

#include "area/records.h"

// The 'M' reset in the room at which the count of mobiles named by the word
// runs out, or null. Resets of mobiles that do not exist are skipped. The
// count is spent as the walk goes, so a caller learns what is left over.
reset_class *find_mobile_reset(const room_class &room, const char *word,
                               int &count);
// The same over the object resets of the room.
reset_class *find_object_reset(const room_class &room, const char *word,
                               int &count);

#endif
