// The program's screen: 80 x 25 cells of a code page 437 character and an
// attribute (foreground colour in the low four bits). Every screen operation
// works on these cells; a backend (terminal or headless) shows them and
// supplies keys. Coordinates are (column, row) from (1, 1).
#ifndef AREAFORGE_CONSOLE_H
#define AREAFORGE_CONSOLE_H

#include <cstdint>

const int screen_columns = 80;
const int screen_rows = 25;

struct screen_cell {
  unsigned char character;
  unsigned char attribute;
};

// Scan codes of the extended keys (delivered as 0 followed by the code).
const int key_up = 72;
const int key_down = 80;
const int key_left = 75;
const int key_right = 77;
const int key_home = 71;
const int key_end = 79;
const int key_page_up = 73;
const int key_page_down = 81;
const int key_insert = 82;
const int key_delete = 83;

const int key_enter = 13;
const int key_escape = 27;
const int key_backspace = 8;

// Screen state.
void console_clear();                   // blanks in colour 7, cursor to (1,1)
void console_set_colour(int colour);    // colour of following output
int console_colour();
void console_show_cursor(bool visible); // normal cursor or none
bool console_cursor_visible();
void console_goto(int column, int row);
int console_cursor_column();
int console_cursor_row();

// Writes at the cursor in the current colour; the cursor advances and wraps
// to the next row at column 80 (no scrolling, no control characters).
void console_put_char(unsigned char c);
void console_put_text(const char *text);
void console_put_format(const char *format, ...)
    __attribute__((format(printf, 1, 2)));

// Plain line output: "\n" moves to column 1 of the next row and passing the
// bottom row scrolls the screen up one row. The headless backend keeps a
// transcript of everything written this way.
void console_print(const char *text);
void console_print_format(const char *format, ...)
    __attribute__((format(printf, 1, 2)));

// Rectangles are inclusive; cells run row by row.
void console_read_cells(int x1, int y1, int x2, int y2, screen_cell *cells);
void console_write_cells(int x1, int y1, int x2, int y2,
                         const screen_cell *cells);
screen_cell console_cell(int column, int row);

// Keys: one code at a time, without echo. An extended key gives 0, then
// its scan code on the next call.
int console_get_key();
// Drops the scan code still pending after a 0, so that it cannot reach the
// next reader as an ordinary character.
void console_drop_pending_scan();

// Reads a line with echo at the cursor: printable keys are shown and kept
// (at most max_length), Backspace removes the last one, Enter ends the line
// (the line break itself is not echoed). The buffer holds max_length + 1.
void console_read_line(char *buffer, int max_length);

// Timer.
void console_wait_seconds(int seconds);

// Starts the full screen (the terminal backend takes over the terminal).
// Before this, standard output is an ordinary stream.
void console_start();
// Leaves the full screen and restores the terminal; safe to call twice.
void console_stop();
// Leaves the full screen, then ends the program with the status.
[[noreturn]] void console_exit(int status);

#endif
