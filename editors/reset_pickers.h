// The keys of the reset editors that pick a record: the server checks a
// reset's mobile, object and room while it reads the area, so they come
// from the open area or a file read before it.
#ifndef AREAFORGE_RESET_PICKERS_H
#define AREAFORGE_RESET_PICKERS_H

#include <cstdint>

#include "area/records.h"
#include "editors/editor_screen.h"
#include "ui/util_class.h"

template <int16_t reset_class::*field>
int16_t pick_reset_mobile(reset_class &reset) {
  reset.*field = util_class().pick_mobile(reset.*field, false, nullptr, 0,
                                          record_use::read_before_open);
  return editor_stay;
}

template <int16_t reset_class::*field>
int16_t pick_reset_object(reset_class &reset) {
  reset.*field = util_class().pick_object(reset.*field, false,
                                          record_use::read_before_open);
  return editor_stay;
}

template <int16_t reset_class::*field>
int16_t pick_reset_room(reset_class &reset) {
  reset.*field =
      util_class().pick_room(reset.*field, false, record_use::read_before_open);
  return editor_stay;
}

#endif
