// The four values of an object, on the window its item type chooses.
#ifndef AREAFORGE_OBJECT_VALUES_H
#define AREAFORGE_OBJECT_VALUES_H

#include <cstdint>

#include "area/records.h"

// The screens the item types choose.
enum class value_screen {
  light,
  scroll, // scroll, potion and pill
  wand,   // wand and staff
  weapon,
  armor,
  container,
  drink,
  food,
  money,
  none, // "No Values necessary for this Item Type"
  generic,
};

value_screen value_screen_of(int16_t item_type);

// Runs the screen of the object's item type until Esc (or shows that the
// type needs no values); every change goes into the object's values.
void edit_object_values(obj_class &object);

// The most coins a money value stores when more are typed: the server
// reads a value past 32767 as a negative amount.
const int16_t most_coins = 32000;

#endif
