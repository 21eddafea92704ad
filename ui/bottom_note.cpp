/*
 * Saves the bottom row, writes a note over it and registers a callback to put the saved cells
 * back; separately, one string holds a note until it is taken.
 */
#include "ui/bottom_note.h"

#include "console/console.h"

namespace {

// Static, because give_row_back reads it after show_until_next_key has returned.
screen_cell under_note[screen_columns];
std::string menu_note;

void give_row_back() {
  console_write_cells(1, screen_rows, screen_columns, screen_rows, under_note);
}

} // namespace

void show_until_next_key(const std::string &text) {
  console_read_cells(1, screen_rows, screen_columns, screen_rows, under_note);
  screen_cell row[screen_columns];
  for (size_t i = 0; i < static_cast<size_t>(screen_columns); i++) {
    // Blanks past the text's end cover the rest of the old row.
    unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i])
                                      : static_cast<unsigned char>(' ');
    row[i] = screen_cell{c, static_cast<unsigned char>(bottom_note_colour)};
  }
  console_write_cells(1, screen_rows, screen_columns, screen_rows, row);
  console_after_next_key(give_row_back);
}

void show_at_next_menu(const std::string &text) {
  menu_note = text;
}

std::string take_menu_note() {
  std::string text;
  // Leaves menu_note empty, so a second take returns "".
  text.swap(menu_note);
  return text;
}
