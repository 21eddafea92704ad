// The cell array and every operation on it; backends only show it.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/backend.h"
#include "console/console.h"
#include "console/transcript.h"

namespace {

screen_cell cells[screen_rows][screen_columns];
int cursor_column = 1;
int cursor_row = 1;
int current_colour = 7;
bool cursor_visible = true;
int pending_scan = -1;

bool word_wrap = false;
finished_row_keeper row_keeper = nullptr;
void (*next_key_action)() = nullptr;
void (*before_wait_action)() = nullptr;

bool keep_transcript = false;
std::string transcript;

int clamp(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

void blank_row(int row) {
  for (int column = 0; column < screen_columns; column++) {
    cells[row][column].character = ' ';
    cells[row][column].attribute = 7;
  }
}

void scroll_up_one_row() {
  memmove(&cells[0][0], &cells[1][0],
          sizeof(screen_cell) * screen_columns * (screen_rows - 1));
  for (int column = 0; column < screen_columns; column++) {
    cells[screen_rows - 1][column].character = ' ';
    cells[screen_rows - 1][column].attribute =
        static_cast<unsigned char>(current_colour);
  }
}

// Stores a character at the cursor and advances; past the last column the
// cursor moves to the next row (staying on the bottom row at the very end).
void store_at_cursor(unsigned char c) {
  screen_cell &cell = cells[cursor_row - 1][cursor_column - 1];
  cell.character = c;
  cell.attribute = static_cast<unsigned char>(current_colour);
  if (cursor_column < screen_columns) {
    cursor_column++;
  } else if (cursor_row < screen_rows) {
    cursor_column = 1;
    cursor_row++;
  }
}

// Plain output leaves the cursor's row for the next one, scrolling at the
// bottom; the row it leaves is finished.
void next_print_row() {
  if (row_keeper != nullptr)
    row_keeper(cells[cursor_row - 1]);
  cursor_column = 1;
  if (cursor_row < screen_rows)
    cursor_row++;
  else
    scroll_up_one_row();
}

// A full row that is followed by more of its line. Without word wrap the
// line simply goes on in the next row. With it, a blank that would pass
// the edge is the break itself; otherwise the row breaks after its last
// blank and the word begun there moves down with the line, and a row
// without a blank is split where it is full. True when the next character
// was used up as the break.
bool break_full_row(unsigned char next) {
  if (!word_wrap) {
    next_print_row();
    return false;
  }
  if (next == ' ') {
    next_print_row();
    return true;
  }
  screen_cell *row = cells[cursor_row - 1];
  int blank = screen_columns - 1;
  while (blank >= 0 && row[blank].character != ' ')
    blank--;
  screen_cell word[screen_columns];
  int length = 0;
  if (blank >= 0) {
    for (int column = blank + 1; column < screen_columns; column++) {
      word[length++] = row[column];
      row[column] =
          screen_cell{' ', static_cast<unsigned char>(current_colour)};
    }
  }
  next_print_row();
  for (int i = 0; i < length; i++)
    cells[cursor_row - 1][i] = word[i];
  cursor_column = length + 1;
  return false;
}

// Plain output of one character: "\n" breaks the line, passing the bottom
// row scrolls. Any other character, a control character too, goes into
// its cell and shows its glyph there: a carriage return in a text from a
// file made elsewhere would otherwise send the rest of the line over its
// start.
void print_char(unsigned char c) {
  if (keep_transcript)
    transcript.push_back(static_cast<char>(c));
  if (c == '\n') {
    next_print_row();
    return;
  }
  if (cursor_column > screen_columns && break_full_row(c))
    return;
  screen_cell &cell = cells[cursor_row - 1][cursor_column - 1];
  cell.character = c;
  cell.attribute = static_cast<unsigned char>(current_colour);
  cursor_column++;
}

std::string format_text(const char *format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int length = vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0)
    return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  vsnprintf(&text[0], text.size(), format, args);
  text.resize(static_cast<size_t>(length));
  return text;
}

} // namespace

const screen_cell *console_screen_cells() {
  return &cells[0][0];
}

void console_clear() {
  for (int row = 0; row < screen_rows; row++)
    blank_row(row);
  cursor_column = 1;
  cursor_row = 1;
}

void console_set_colour(int colour) {
  current_colour = colour & 0xff;
}
int console_colour() {
  return current_colour;
}
void console_show_cursor(bool visible) {
  cursor_visible = visible;
}
bool console_cursor_visible() {
  return cursor_visible;
}

void console_goto(int column, int row) {
  cursor_column = clamp(column, 1, screen_columns);
  cursor_row = clamp(row, 1, screen_rows);
}

int console_cursor_column() {
  return cursor_column > screen_columns ? screen_columns : cursor_column;
}
int console_cursor_row() {
  return cursor_row;
}

void console_put_char(unsigned char c) {
  if (cursor_column > screen_columns)
    cursor_column = screen_columns;
  store_at_cursor(c);
}

void console_put_text(const char *text) {
  if (text == nullptr)
    return;
  for (const char *p = text; *p != '\0'; p++)
    console_put_char(static_cast<unsigned char>(*p));
}

void console_put_format(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_text(format, args);
  va_end(args);
  console_put_text(text.c_str());
}

void console_print(const char *text) {
  if (text == nullptr)
    return;
  for (const char *p = text; *p != '\0'; p++)
    print_char(static_cast<unsigned char>(*p));
}

void console_print_format(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_text(format, args);
  va_end(args);
  console_print(text.c_str());
}

void console_read_cells(int x1, int y1, int x2, int y2, screen_cell *out) {
  for (int row = y1; row <= y2; row++)
    for (int column = x1; column <= x2; column++) {
      if (row >= 1 && row <= screen_rows && column >= 1 &&
          column <= screen_columns)
        *out = cells[row - 1][column - 1];
      else
        *out = screen_cell{' ', 7};
      out++;
    }
}

void console_write_cells(int x1, int y1, int x2, int y2,
                         const screen_cell *in) {
  for (int row = y1; row <= y2; row++)
    for (int column = x1; column <= x2; column++) {
      if (row >= 1 && row <= screen_rows && column >= 1 &&
          column <= screen_columns)
        cells[row - 1][column - 1] = *in;
      in++;
    }
}

screen_cell console_cell(int column, int row) {
  if (row < 1 || row > screen_rows || column < 1 || column > screen_columns)
    return screen_cell{' ', 7};
  return cells[row - 1][column - 1];
}

void console_set_line_output(bool wrap, finished_row_keeper keeper) {
  word_wrap = wrap;
  row_keeper = keeper;
}

void console_after_next_key(void (*action)()) {
  next_key_action = action;
}

void console_before_next_wait(void (*action)()) {
  before_wait_action = action;
}

int console_get_key() {
  if (pending_scan >= 0) {
    int scan = pending_scan;
    pending_scan = -1;
    return scan;
  }
  if (before_wait_action != nullptr) {
    void (*action)() = before_wait_action;
    before_wait_action = nullptr;
    backend_show();
    action();
  }
  int key = backend_read_key();
  if (next_key_action != nullptr) {
    void (*action)() = next_key_action;
    next_key_action = nullptr;
    action();
  }
  if (key & extended_key_flag) {
    pending_scan = key & 0xff;
    return 0;
  }
  return key & 0xff;
}

void console_show() {
  backend_show();
}

void console_drop_pending_scan() {
  pending_scan = -1;
}

void console_read_line(char *buffer, int max_length, line_key_filter filter) {
  int length = 0;
  buffer[0] = '\0';
  bool was_visible = cursor_visible;
  cursor_visible = true;
  for (;;) {
    int key = console_get_key();
    int scan = key == 0 ? console_get_key() : -1;
    if (filter != nullptr && filter(key, scan))
      continue;
    if (key == 0)
      continue; // an extended key is not a character
    if (key == key_enter)
      break;
    if (key == key_backspace) {
      if (length > 0) {
        length--;
        buffer[length] = '\0';
        // The echo may have wrapped: the last character then stands at the
        // end of the row above.
        if (cursor_column > 1) {
          cursor_column--;
        } else if (cursor_row > 1) {
          cursor_row--;
          cursor_column = screen_columns;
        }
        cells[cursor_row - 1][cursor_column - 1] =
            screen_cell{' ', static_cast<unsigned char>(current_colour)};
        if (keep_transcript && !transcript.empty())
          transcript.pop_back();
      }
      continue;
    }
    // A tab separates words like a blank and shows as one.
    if ((key < 32 && key != '\t') || key == 127)
      continue;
    if (length >= max_length)
      continue;
    buffer[length++] = static_cast<char>(key);
    buffer[length] = '\0';
    print_char(key == '\t' ? ' ' : static_cast<unsigned char>(key));
  }
  cursor_visible = was_visible;
}

void console_wait_seconds(int seconds) {
  backend_wait_seconds(seconds);
}

void console_start() {
  backend_start();
}
void console_stop() {
  backend_stop();
}

void console_exit(int status) {
  backend_stop();
  fflush(stdout);
  exit(status);
}

void transcript_enable(bool enable) {
  keep_transcript = enable;
  transcript.clear();
}
const std::string &transcript_text() {
  return transcript;
}
void console_reset_state() {
  console_clear();
  current_colour = 7;
  cursor_visible = false;
  pending_scan = -1;
  word_wrap = false;
  row_keeper = nullptr;
  next_key_action = nullptr;
  before_wait_action = nullptr;
}
