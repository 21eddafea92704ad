// What the game makes of an object's item type and of its four values, as
// the Merc 2.x server reads them. The area file stores only the numbers;
// the names come from ITYPES.LST, but these meanings are the server's own.
#ifndef AREAFORGE_ITEM_TYPES_H
#define AREAFORGE_ITEM_TYPES_H

#include <cstdint>

namespace item {

// The item types this program treats in a way of their own.
const int16_t light = 1;
const int16_t scroll = 2;
const int16_t wand = 3;
const int16_t staff = 4;
const int16_t weapon = 5;
const int16_t treasure = 8;
const int16_t armor = 9;
const int16_t potion = 10;
const int16_t furniture = 12;
const int16_t trash = 13;
const int16_t container = 15;
const int16_t drink_container = 17;
const int16_t key = 18;
const int16_t food = 19;
const int16_t money = 20;
const int16_t boat = 22;
const int16_t npc_corpse = 23;
const int16_t fountain = 25;
const int16_t pill = 26;

// A container's values: its state bits and the vnum of its key.
const int container_bits_value = 1;
const int container_key_value = 2;
// The state bits; each stands for itself (locked need not mean closed).
const int32_t closeable = 0x1;
const int32_t pickproof = 0x2;
const int32_t closed = 0x4;
const int32_t locked = 0x8;

// The values that hold spell numbers, first to last; empty (first above
// last) for a type that casts nothing.
struct value_range {
  int first, last;
  bool empty() const { return first > last; }
};

inline value_range spell_values(int16_t type) {
  switch (type) {
  case scroll:
  case potion:
  case pill:
    return {1, 3};
  case wand:
  case staff:
    return {3, 3};
  default:
    return {1, 0};
  }
}

// The word the world check uses for an object of the type, null for a
// type it has nothing to say about.
inline const char *kind_name(int16_t type) {
  switch (type) {
  case scroll:
    return "scroll";
  case wand:
    return "wand";
  case staff:
    return "staff";
  case potion:
    return "potion";
  case container:
    return "container";
  case pill:
    return "pill";
  default:
    return nullptr;
  }
}

} // namespace item

#endif
