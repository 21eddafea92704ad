// What a builder sees of a room: title, flags, sector, exits, description,
// then the objects on the floor and the mobiles, as the resets place them.
#ifndef AREAFORGE_WALK_ROOM_VIEW_H
#define AREAFORGE_WALK_ROOM_VIEW_H

#include "area/records.h"

void print_room_view(const room_class &room);

#endif
