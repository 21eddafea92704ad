// Printing labels and values into a row segment, and typing values in place.
#include <cstdio>
#include <vector>

#include "console/console.h"
#include "ui/util_class.h"

void util_class::put_line(const char *text, int16_t left, int16_t row,
                          int16_t right, int16_t attribute) {
  if (right < left)
    return;
  const char *p = text == nullptr ? " " : text;
  std::vector<screen_cell> cells(
      static_cast<size_t>(right - left + 1),
      screen_cell{' ', static_cast<unsigned char>(attribute)});
  for (screen_cell &cell : cells) {
    if (*p == '\0')
      break;
    if (*p == '~') {
      p++;
      if (*p == '\0')
        break;
      cell.character = static_cast<unsigned char>(*p++);
      cell.attribute = 11;
      continue;
    }
    cell.character = static_cast<unsigned char>(*p++);
  }
  console_write_cells(left, row, right, row, cells.data());
}

void util_class::put_number(int16_t value, int16_t left, int16_t row,
                            int16_t right, int16_t attribute) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  put_line(text, left, row, right, attribute);
}
