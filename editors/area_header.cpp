// The area header: the text of the #AREA line and the number new records
// take their vnums from.
#include "editors/area_header.h"

#include "area/world_vnums.h"
#include "editors/window_screen.h"

namespace {

// The header keeps the number at 310 or below, although a new area may
// take up to 326 and a loaded one keeps the hundred its records share.
const int16_t highest_area_number = 310;

int16_t enter_area_string(area_class &area) {
  area.area_string = area.enter_text(27, 12, area.area_string, 40);
  return editor_stay;
}

const value_cell<area_class> header_values[] = {
    text_value(12, 27, 70, &area_class::area_string),
};

constexpr number_field<area_class> header_fields[] = {
    unsigned_field('2', &area_class::area_number, 13, 40, 57, 3, 0,
                   highest_area_number),
};

const key_action<area_class> header_keys[] = {
    custom_key('1', enter_area_string),
    leave_key<area_class>(key_escape, editor_keep),
};

// No pickers: the colours are the window's.
const editor_screen<area_class> header_screen =
    make_window_screen(header_values, header_fields, header_keys, 5, 11);

// Its text is light magenta, unlike the windows of the record editors.
const window_layout header_window = {
    {9, 10, 72, 15},
    "~1~. Area String:\n~2~. Area Number(For Creates):",
    {5, 13, 11}};

// The number as it stood before the last key: a new one whose hundred
// another file of the world uses is taken only when the user says so, and
// a refused one gives the old number back (never -1, which would close
// the area).
int16_t number_before = -1;

void check_new_number(area_class &area) {
  if (area.area_number != number_before && area.area_number >= 0 &&
      !may_use_area_number(area.area_number))
    area.area_number = number_before;
  number_before = area.area_number;
}

} // namespace

void area_header_window(area_class &area) {
  number_before = area.area_number;
  run_in_window(area, header_window, header_screen, check_new_number);
}
