// The message box and the two whole-row painters.
#include <cstring>
#include <memory>
#include <vector>

#include "console/console.h"
#include "ui/textwin.h"
#include "ui/util_class.h"

char scratch_buffer[scratch_buffer_size];

char util_class::message_box(const char *text) {
  // The window cuts its text in place, so it gets a copy of its own.
  std::vector<char> copy(text == nullptr ? 1 : strlen(text) + 1, '\0');
  if (text != nullptr)
    memcpy(copy.data(), text, copy.size());
  std::unique_ptr<textwin> box(
      new textwin(copy.data(), 19, 8, 61, 14, 4, 12, 3));
  box->draw();
  int key = console_get_key();
  if (key == 0)
    console_drop_pending_scan(); // an arrow must not reach the next screen
  return static_cast<char>(key);
}

void util_class::paint_rows(const char *text, int16_t first_row,
                            int16_t last_row, int16_t attribute) {
  if (last_row < first_row)
    return;
  const char *p = text == nullptr ? "" : text;
  std::vector<screen_cell> cells;
  cells.reserve(static_cast<size_t>((last_row - first_row + 1) * 80));
  for (int row = first_row; row <= last_row; row++) {
    for (int column = 0; column < screen_columns; column++) {
      unsigned char c = ' ';
      if (*p != '\0' && *p != '\n')
        c = static_cast<unsigned char>(*p++);
      cells.push_back(screen_cell{c, static_cast<unsigned char>(attribute)});
    }
    if (*p == '\n')
      p++;
  }
  console_write_cells(1, first_row, screen_columns, last_row, cells.data());
}

void util_class::clear_screen() { paint_rows("", 1, 25, 7); }
