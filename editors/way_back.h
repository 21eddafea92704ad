// The exit back from a room that an exit has just been pointed at.
#ifndef AREAFORGE_WAY_BACK_H
#define AREAFORGE_WAY_BACK_H

#include <cstdint>

#include "area/records.h"

// When the exit of the room in that direction now leads, unlike before,
// to a room whose opposite exit is unused (no destination, no door, no
// description), asks whether to make that exit lead back, with this
// exit's door, keywords, key and door reset state. A room of another file
// of the world gets it at the next save (a planned change of that file).
void offer_way_back(room_class &room, int16_t direction, int16_t to_before);

#endif
