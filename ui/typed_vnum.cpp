/*
 * Gathers typed digits and shows them on the bottom row: the first digit saves that row's cells,
 * later changes repaint it, and forget writes the cells back.
 */
#include "ui/typed_vnum.h"

#include <cstdlib>

int32_t typed_vnum::vnum() const {
  return atoi(digits.c_str());
}

void typed_vnum::add(char digit) {
  if (digits.size() < 5)
    digits.push_back(digit);
  show();
}

void typed_vnum::take_back() {
  if (!digits.empty())
    digits.pop_back();
  if (digits.empty())
    forget();
  else
    show();
}

void typed_vnum::forget() {
  digits.clear();
  if (saved_row) {
    console_write_cells(1, screen_rows, screen_columns, screen_rows, saved);
    saved_row = false;
  }
}

void typed_vnum::show() {
  // Saved once for each gathering; reading again would keep the painted digits instead of the
  // cells under them.
  if (!saved_row) {
    console_read_cells(1, screen_rows, screen_columns, screen_rows, saved);
    saved_row = true;
  }
  paint_bottom_row(" Vnum: " + digits);
}

void paint_bottom_row(const std::string &text) {
  std::string line = text;
  line.resize(screen_columns, ' ');
  console_set_colour(15);
  console_goto(1, screen_rows);
  console_put_text(line.c_str());
}
