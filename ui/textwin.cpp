/*
 * Draws framed windows on the console and runs a selection menu inside them. Constructing a window
 * saves the cells under its whole rectangle and cuts the text to width; draw then paints the
 * frame, a blank interior and the text, and the destructor puts the saved cells back. Overlapping
 * windows therefore have to be destroyed in the reverse order of their construction. The menu
 * never prints its entries while running: it only recolours rows as the bar moves, so draw must
 * come before run.
 */
#include "ui/textwin.h"

#include <cstddef>
#include <vector>

namespace {

const unsigned char line_horizontal = 205;
const unsigned char line_vertical = 186;
const unsigned char corner_top_left = 201;
const unsigned char corner_top_right = 187;
const unsigned char corner_bottom_left = 200;
const unsigned char corner_bottom_right = 188;

void put_at(int column, int row, unsigned char c) {
  console_goto(column, row);
  console_put_char(c);
}

} // namespace

int16_t count_text_lines(const char *text) {
  if (text == nullptr || *text == '\0')
    return 0;
  int count = 0;
  const char *p = text;
  for (; *p != '\0'; p++)
    if (*p == '\n')
      count++;
  // The empty text has already returned, so p[-1] is the last character. "a\nb" and "a\nb\n" both
  // count as 2 lines.
  if (p[-1] != '\n')
    count++;
  return static_cast<int16_t>(count > INT16_MAX ? INT16_MAX : count);
}

textwin::textwin(char *text_, int16_t x1_, int16_t y1_, int16_t x2_,
                 int16_t y2_, int16_t frame, int16_t text_attr, int16_t hilite)
    : x1(x1_), x2(x2_), y1(y1_), y2(y2_), text(text_), frame_colour(frame),
      text_colour(text_attr), hilite_colour(hilite), saved_screen(nullptr) {
  // The text area runs from x1 + 2 to x2 - 2, both included: with x1 = 10 and x2 = 30 that is
  // columns 12 to 28, or 17 characters.
  construct(static_cast<int16_t>(x2 - x1 - 3));
}

textwin::textwin(char *text_, int16_t x1_, int16_t y1_, int16_t x2_,
                 int16_t y2_, int16_t frame, int16_t text_attr, int16_t hilite,
                 int16_t cut_width)
    : x1(x1_), x2(x2_), y1(y1_), y2(y2_), text(text_), frame_colour(frame),
      text_colour(text_attr), hilite_colour(hilite), saved_screen(nullptr) {
  construct(cut_width);
}

void textwin::construct(int16_t cut_width) {
  // Both borders belong to the rectangle, hence the + 1 on each side. The destructor writes back
  // with the same four coordinates, so they must not change while the window lives. Saving comes
  // before the null test because a window without text has to restore the screen too.
  saved_screen = new screen_cell[(x2 - x1 + 1) * (y2 - y1 + 1)];
  console_read_cells(x1, y1, x2, y2, saved_screen);
  if (text == nullptr)
    return;
  // Each line keeps its first cut_width characters ("~" marks count). The
  // text only ever gets shorter, so it is cut in place, whatever its size;
  // nothing is written while nothing has been cut.
  char *read = text;
  char *write = text;
  int column = 0;
  for (; *read != '\0'; read++) {
    bool keep;
    // Line ends are kept however long the line was, so cutting to a width of 3 turns "abcde\nfg"
    // into "abc\nfg" and the entries below keep their rows.
    if (*read == '\n') {
      column = 0;
      keep = true;
    } else {
      column++;
      keep = column <= cut_width;
    }
    if (keep) {
      if (write != read)
        *write = *read;
      write++;
    }
  }
  if (write != read)
    *write = '\0';
}

textwin::~textwin() {
  console_write_cells(x1, y1, x2, y2, saved_screen);
  delete[] saved_screen;
}

void textwin::draw() {
  draw_frame();
  // The blanks reach one cell further out than the text on each side, which leaves an empty margin
  // inside the frame. They must be written before the text, or they would wipe it out.
  fill_blank(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  render_text(text, static_cast<int16_t>(x1 + 2), static_cast<int16_t>(y1 + 2),
              static_cast<int16_t>(x2 - 2), static_cast<int16_t>(y2 - 2));
}

void textwin::fill_blank(int left, int top, int right, int bottom) {
  if (right < left || bottom < top)
    return;
  // The test above also keeps a negative width or height from turning into a huge size_t here.
  std::vector<screen_cell> blank(
      static_cast<size_t>((right - left + 1) * (bottom - top + 1)),
      screen_cell{' ', static_cast<unsigned char>(text_colour)});
  console_write_cells(left, top, right, bottom, blank.data());
}

void textwin::draw_frame() {
  console_set_colour(frame_colour);
  for (int column = x1 + 1; column <= x2 - 1; column++) {
    put_at(column, y1, line_horizontal);
    put_at(column, y2, line_horizontal);
  }
  put_at(x1, y1, corner_top_left);
  put_at(x2, y2, corner_bottom_right);
  for (int row = y1 + 1; row <= y2 - 1; row++) {
    put_at(x1, row, line_vertical);
    put_at(x2, row, line_vertical);
  }
  put_at(x1, y2, corner_bottom_left);
  put_at(x2, y1, corner_top_right);
}

// Builds the whole rectangle in memory, row after row, and writes it in one go, so a short text
// also clears whatever stood in the cells it does not reach. A "~" takes no cell itself and
// colours only the one character after it.
void textwin::render_text(const char *source, int16_t left, int16_t top,
                          int16_t right, int16_t bottom) {
  int width = right - left + 1;
  int height = bottom - top + 1;
  if (width <= 0 || height <= 0)
    return;
  const screen_cell blank = {' ', static_cast<unsigned char>(text_colour)};
  std::vector<screen_cell> cells(static_cast<size_t>(width * height), blank);
  const char *p = source == nullptr ? "" : source;
  size_t cell = 0;
  int column = 0;
  while (cell < cells.size()) {
    if (*p == '\0')
      break; // the rest stays blank
    if (*p == '\n') {
      // The rest of the row is skipped: at width 10 a line of 4 characters moves on by 6 cells. A
      // line of exactly 10 has already reached the next row, and skipping again would insert an
      // empty one.
      if (column < width)
        cell += static_cast<size_t>(width - column);
      column = 0;
      p++;
      continue;
    }
    unsigned char attribute = static_cast<unsigned char>(text_colour);
    if (*p == '~') {
      p++;
      if (*p == '\0')
        break; // a mark at the very end shows nothing
      attribute = static_cast<unsigned char>(hilite_colour);
    }
    cells[cell].character = static_cast<unsigned char>(*p);
    cells[cell].attribute = attribute;
    cell++;
    column++; // a line longer than the width flows on into the next row
    p++;
  }
  console_write_cells(left, top, right, bottom, cells.data());
}

void textwin::highlight_row(int16_t left, int16_t row, int16_t right,
                            int16_t attribute) {
  // Only cells of the screen can change, so the segment is clipped to it;
  // a row of the screen fits a small buffer of its own.
  int from = left < 1 ? 1 : left;
  int to = right > screen_columns ? screen_columns : right;
  if (to < from || row < 1 || row > screen_rows)
    return;
  screen_cell cells[screen_columns];
  // The cells are read first because only their colour is to change; the characters go back as
  // they were.
  console_read_cells(from, row, to, row, cells);
  for (int i = 0; i <= to - from; i++)
    cells[i].attribute = static_cast<unsigned char>(attribute);
  console_write_cells(from, row, to, row, cells);
}

menu::menu(char *text_, int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_,
           int16_t frame, int16_t text_attr, int16_t hilite)
    : textwin(text_, x1_, y1_, x2_, y2_, frame, text_attr, hilite), current(0),
      last(static_cast<int16_t>(count_text_lines(text) - 1)) {}

menu::menu(char *text_, int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_,
           int16_t frame, int16_t text_attr, int16_t hilite, int16_t cut_width)
    : textwin(text_, x1_, y1_, x2_, y2_, frame, text_attr, hilite, cut_width),
      current(0), last(static_cast<int16_t>(count_text_lines(text) - 1)) {}

void menu::paint_entry(int16_t entry, int16_t attribute) {
  // A start entry past the window must not paint over the frame or the
  // screen around it, which the window would not restore.
  int row = y1 + 2 + entry;
  // With y1 = 5, entry 0 stands on row 7. Entry -1, which an empty menu reaches when Up wraps to
  // last, falls on the blank row 6, still inside the frame.
  if (row <= y1 || row >= y2)
    return;
  highlight_row(static_cast<int16_t>(x1 + 1), static_cast<int16_t>(row),
                static_cast<int16_t>(x2 - 1), attribute);
}

// Neither this nor bar_down checks the ends of the list; run tests for them first. The old row
// must lose the bar before current changes, or its position would be lost.
void menu::bar_up() {
  paint_entry(current, text_colour);
  current--;
  paint_entry(current, hilite_colour);
}

void menu::bar_down() {
  paint_entry(current, text_colour);
  current++;
  paint_entry(current, hilite_colour);
}

int16_t menu::run(int16_t start) {
  // A menu can be run again with another start, so the bar left by the previous run is removed
  // first.
  paint_entry(current, text_colour);
  current = start;
  paint_entry(current, hilite_colour);
  for (;;) {
    int key = console_get_key();
    // An empty menu has last = -1, so Enter gives -1 there, just as it does for a start past the
    // last entry that was never moved.
    if (key == key_enter)
      return current > last ? -1 : current;
    if (key == key_escape)
      return -1;
    if (passes_area_keys && (key == key_ctrl_z || key == key_ctrl_y))
      return key == key_ctrl_z ? menu_undo_key : menu_redo_key;
    if (key != 0)
      continue;
    // A key code of 0 announces a special key whose scan code comes with the next read. It has to
    // be fetched even when the menu has no use for it, or the loop would take it for an ordinary
    // key.
    int scan = console_get_key();
    if (passes_area_keys && scan == key_f2)
      return menu_check_key;
    // The wrap tests take a bar outside the entries (a start past the last
    // one, or an empty menu) as being at that end, so it never runs away.
    if (scan == key_up) {
      if (current <= 0) {
        paint_entry(current, text_colour);
        current = last;
        paint_entry(current, hilite_colour);
      } else {
        bar_up();
      }
    } else if (scan == key_down) {
      if (current >= last) {
        paint_entry(current, text_colour);
        current = 0;
        paint_entry(0, hilite_colour);
      } else {
        bar_down();
      }
    } else if ((scan == key_home || scan == key_end) && last >= 0) {
      // Requiring at least one entry keeps End from setting current to -1 and Home from pointing
      // at an entry that does not exist.
      paint_entry(current, text_colour);
      current = scan == key_home ? 0 : last;
      paint_entry(current, hilite_colour);
    }
  }
}
