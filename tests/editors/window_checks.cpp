/*
 * Holds the headless screen against what a window should have drawn, checking characters and
 * colours alike. Columns and rows count from 1, and both ends of a range belong to it. The expect
 * functions report a difference as a test failure, while screen_cells only takes a snapshot for
 * the caller to compare. paint_pattern overwrites the whole screen, so it has to run before the
 * window opens and before the first snapshot.
 */
#include "tests/editors/window_checks.h"

#include "tests/editors/editor_fixture.h"

void expect_frame(int x1, int y1, int x2, int y2, int colour) {
  // One failure per frame, naming the first cell that is wrong.
  std::string wrong;
  auto expect_cell = [&](int column, int row, int character) {
    if (wrong.empty() && (character_at(column, row) != character ||
                          attribute_at(column, row) != colour))
      wrong = std::to_string(column) + "," + std::to_string(row);
  };
  expect_cell(x1, y1, 201);
  expect_cell(x2, y1, 187);
  expect_cell(x1, y2, 200);
  expect_cell(x2, y2, 188);
  for (int column = x1 + 1; column < x2; column++) {
    expect_cell(column, y1, 205);
    expect_cell(column, y2, 205);
  }
  for (int row = y1 + 1; row < y2; row++) {
    expect_cell(x1, row, 186);
    expect_cell(x2, row, 186);
  }
  EXPECT_EQ(wrong, "") << "frame " << x1 << "," << y1 << " to " << x2 << ","
                       << y2 << " in colour " << colour;
}

void expect_marked(int column, int row, const std::string &marked,
                   char text_colour, char hot_colour) {
  std::string text, colours;
  for (size_t i = 0; i < marked.size(); i++) {
    // A "~" is dropped and makes the character after it hot, so "~Name" is expected as "Name" with
    // only the N hot. At the very end it marks nothing and is expected as it stands.
    bool hot = marked[i] == '~' && i + 1 < marked.size();
    if (hot)
      i++;
    text.push_back(marked[i]);
    colours.push_back(hot ? hot_colour : text_colour);
  }
  int width = static_cast<int>(text.size());
  EXPECT_EQ(headless_text_at(column, row, width), text) << marked;
  EXPECT_EQ(colours_at(column, row, width), colours) << marked;
}

void expect_shown(int left, int row, int right, const std::string &text,
                  char colour) {
  int width = right - left + 1;
  std::string shown = text.substr(0, static_cast<size_t>(width));
  // Short text is filled up with blanks, so remains of a longer value fail the check.
  shown.resize(static_cast<size_t>(width), ' ');
  EXPECT_EQ(headless_text_at(left, row, width), shown) << row << ":" << left;
  EXPECT_EQ(colours_at(left, row, width), std::string(width, colour))
      << row << ":" << left;
}

std::string screen_cells() {
  std::string cells;
  for (int row = 1; row <= screen_rows; row++)
    for (int column = 1; column <= screen_columns; column++) {
      screen_cell cell = headless_cell(column, row);
      cells.push_back(static_cast<char>(cell.character));
      cells.push_back(static_cast<char>(cell.attribute));
    }
  return cells;
}

void paint_pattern() {
  for (int row = 1; row <= screen_rows; row++) {
    console_goto(1, row);
    // Gives colours 1 to 14: row 13 has 14 and row 14 starts again at 1. As neighbouring letters
    // differ too, a window given back one cell off is noticed.
    console_set_colour(1 + row % 14);
    for (int column = 1; column <= screen_columns; column++)
      console_put_char(static_cast<unsigned char>('a' + (column + row) % 26));
  }
  console_set_colour(7);
}
