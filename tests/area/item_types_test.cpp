// What the game makes of the item types: the numbers as the server has
// them, which values hold spells, and the words the check uses.
#include <cstring>

#include <gtest/gtest.h>

#include "area/item_types.h"

namespace {

// Runs three tables of item types through the constants and helpers of area/item_types.h. The
// first pins each constant to a literal, so a renumbered one fails here. The second asks
// spell_values for a range of value slots and the third asks kind_name for a word, after which a
// sweep ties the two helpers together.
TEST(item_types_test, numbers_are_the_servers) {
  struct {
    int16_t type, number;
  } const cases[] = {
      {item::light, 1},  {item::scroll, 2},      {item::wand, 3},
      {item::staff, 4},  {item::weapon, 5},      {item::treasure, 8},
      {item::armor, 9},  {item::potion, 10},     {item::furniture, 12},
      {item::trash, 13}, {item::container, 15},  {item::drink_container, 17},
      {item::key, 18},   {item::food, 19},       {item::money, 20},
      {item::boat, 22},  {item::npc_corpse, 23}, {item::fountain, 25},
      {item::pill, 26},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.type, c.number);
  EXPECT_EQ(item::container_bits_value, 1);
  EXPECT_EQ(item::container_key_value, 2);
  // Together the four flags fill exactly the low four bits. A flag moved above them fails here,
  // while two flags that swapped bits would still pass.
  EXPECT_EQ(item::closeable | item::pickproof | item::closed | item::locked,
            0xf);
}

TEST(item_types_test, spell_values_by_type) {
  // Some rows probe the edges: 24 lies between npc_corpse 23 and fountain 25, and 27 is one past
  // pill 26.
  struct {
    int16_t type;
    int first, last; // first above last: none
  } const cases[] = {
      {item::scroll, 1, 3},
      {item::potion, 1, 3},
      {item::pill, 1, 3},
      {item::wand, 3, 3},
      {item::staff, 3, 3},
      {item::light, 1, 0},
      {item::weapon, 1, 0},
      {item::container, 1, 0},
      {item::fountain, 1, 0},
      {0, 1, 0},
      {-1, 1, 0},
      {24, 1, 0},
      {27, 1, 0},
      {INT16_MAX, 1, 0},
  };
  for (const auto &c : cases) {
    item::value_range slots = item::spell_values(c.type);
    // A row of 1, 0 gives 1 > 0, so only empty() is compared and the bounds of an empty range stay
    // open.
    bool none = c.first > c.last;
    EXPECT_EQ(slots.empty(), none) << "type " << c.type;
    if (!none) {
      EXPECT_EQ(slots.first, c.first) << "type " << c.type;
      EXPECT_EQ(slots.last, c.last) << "type " << c.type;
    }
  }
}

TEST(item_types_test, kind_names) {
  struct {
    int16_t type;
    const char *name;
  } const cases[] = {
      {item::scroll, "scroll"},
      {item::wand, "wand"},
      {item::staff, "staff"},
      {item::potion, "potion"},
      {item::pill, "pill"},
      {item::container, "container"},
      {item::light, nullptr},
      {item::food, nullptr},
      {0, nullptr},
      {-1, nullptr},
  };
  for (const auto &c : cases) {
    const char *name = item::kind_name(c.type);
    if (c.name == nullptr)
      EXPECT_EQ(name, nullptr) << "type " << c.type;
    else
      EXPECT_STREQ(name, c.name) << "type " << c.type;
  }
  // Every type that holds spells has a word for the check's findings.
  for (int type = -1; type <= 40; type++) {
    // The reverse is not asked for: a container has a word but no spell slots.
    if (!item::spell_values(static_cast<int16_t>(type)).empty()) {
      EXPECT_NE(item::kind_name(static_cast<int16_t>(type)), nullptr) << type;
    }
  }
}

} // namespace
