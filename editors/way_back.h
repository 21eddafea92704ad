// The exit back from a room that an exit has just been pointed at, and
// the door on it.
#ifndef AREAFORGE_WAY_BACK_H
#define AREAFORGE_WAY_BACK_H

#include <cstdint>
#include <string>

#include "area/records.h"

// When the exit of the room in that direction now leads, unlike before,
// to a room whose opposite exit is unused (no destination, no door, no
// description), asks whether to make that exit lead back, with this
// exit's door, keywords, key and door reset state. A room of another file
// of the world gets it at the next save (a planned change of that file).
void offer_way_back(room_class &room, int16_t direction, int16_t to_before);

// An exit's door as the server sees it: its type, key and keywords, and
// the state its door reset sets (-1: none).
struct exit_door {
  int16_t door_type = 0, key = 0, state = -1;
  std::string keywords;
  bool operator==(const exit_door &other) const {
    return door_type == other.door_type && key == other.key &&
           state == other.state && keywords == other.keywords;
  }
};
exit_door door_of(const room_class &room, int16_t direction);

// When the exit's door differs from before and the room it leads to has
// a way back to it whose door differs, asks whether to make that door the
// same: its type, key and state, and the keywords when it has none; in
// another file of the world, as planned changes of that file.
void offer_same_door(room_class &room, int16_t direction,
                     const exit_door &before);

#endif
