#include "walk/scrollback.h"

#include <cstring>

#include "console/console.h"

namespace {

const char *const scrolled_notice = " -- scrolled back: PgDn returns --";
const unsigned char notice_colour = 14;

// A ring of finished rows, 80 cells each; null outside a visit.
screen_cell *kept = nullptr;
int kept_count = 0;
int kept_next = 0; // the slot the next finished row goes to

// While scrolled back: the live screen as it was, to be put back, and the
// line at the bottom of the page. Lines are numbered from the oldest kept
// row (0) to the live screen's cursor row (kept_count), the row still
// being written.
bool scrolled = false;
screen_cell live[screen_rows * screen_columns];
int live_cursor_row = 1;
bool live_cursor_visible = false;
int bottom_line = 0;

void keep_row(const screen_cell *row) {
  if (kept == nullptr)
    return;
  memcpy(kept + kept_next * screen_columns, row,
         sizeof(screen_cell) * screen_columns);
  kept_next = (kept_next + 1) % scrollback_rows;
  if (kept_count < scrollback_rows)
    kept_count++;
}

int line_count() {
  return kept_count + 1;
}

const screen_cell *line_at(int line) {
  if (line == kept_count)
    return live + (live_cursor_row - 1) * screen_columns;
  int slot =
      (kept_next - kept_count + line + scrollback_rows) % scrollback_rows;
  return kept + slot * screen_columns;
}

// The lowest bottom line: the page that starts with the oldest line.
int first_page_bottom() {
  int last = line_count() - 1;
  return last < scrollback_page - 1 ? last : scrollback_page - 1;
}

void draw_page() {
  const screen_cell blank = {' ', 7};
  screen_cell row[screen_columns];
  int first = bottom_line - (scrollback_page - 1);
  if (first < 0)
    first = 0;
  for (int screen_row = 1; screen_row <= scrollback_page; screen_row++) {
    int line = first + screen_row - 1;
    if (line <= bottom_line) {
      console_write_cells(1, screen_row, screen_columns, screen_row,
                          line_at(line));
    } else {
      for (screen_cell &cell : row)
        cell = blank;
      console_write_cells(1, screen_row, screen_columns, screen_row, row);
    }
  }
  for (screen_cell &cell : row)
    cell = blank;
  for (int i = 0; scrolled_notice[i] != '\0' && i < screen_columns; i++)
    row[i] = screen_cell{static_cast<unsigned char>(scrolled_notice[i]),
                         notice_colour};
  console_write_cells(1, screen_rows, screen_columns, screen_rows, row);
}

// The live screen is put away whole, so that going back is exact whatever
// it showed; the cursor itself never moves.
void start_scrolling() {
  console_read_cells(1, 1, screen_columns, screen_rows, live);
  live_cursor_row = console_cursor_row();
  live_cursor_visible = console_cursor_visible();
  console_show_cursor(false);
  scrolled = true;
  // The first page ends with the line the live screen shows on top, so
  // that one line links the two.
  bottom_line = line_count() - live_cursor_row;
}

void return_to_live() {
  console_write_cells(1, 1, screen_columns, screen_rows, live);
  console_show_cursor(live_cursor_visible);
  scrolled = false;
}

void page_up() {
  if (!scrolled)
    start_scrolling();
  else
    bottom_line -= scrollback_page;
  if (bottom_line < first_page_bottom())
    bottom_line = first_page_bottom();
  draw_page();
}

void page_down() {
  if (!scrolled)
    return;
  bottom_line += scrollback_page;
  if (bottom_line >= line_count() - 1) {
    return_to_live();
    return;
  }
  draw_page();
}

} // namespace

scrollback_session::scrollback_session() {
  kept = new screen_cell[scrollback_rows * screen_columns];
  kept_count = 0;
  kept_next = 0;
  scrolled = false;
  console_set_line_output(true, keep_row);
}

scrollback_session::~scrollback_session() {
  console_set_line_output(false, nullptr);
  delete[] kept;
  kept = nullptr;
  kept_count = 0;
  kept_next = 0;
  scrolled = false;
}

bool scrollback_key(int key, int scan_code) {
  if (key == 0 && scan_code == key_page_up) {
    page_up();
    return true;
  }
  if (key == 0 && scan_code == key_page_down) {
    page_down();
    return true;
  }
  if (scrolled)
    return_to_live();
  return false;
}

int scrollback_kept_rows() {
  return kept_count;
}
