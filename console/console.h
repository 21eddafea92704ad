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
// Clearing keys of the text fields, as in the shells.
const int key_ctrl_k = 11; // to the end of the line
const int key_ctrl_u = 21; // the whole field

// A control character (codes 1 to 31 and 127): no text takes one.
inline bool is_control_code(int key) {
  return (key > 0 && key < 32) || key == 127;
}

// Screen state.
void console_clear();                // blanks in colour 7, cursor to (1,1)
void console_set_colour(int colour); // colour of following output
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
// bottom row scrolls the screen up one row; every other character, a
// control character too, shows its glyph in its cell. The headless backend
// keeps a transcript of everything written this way.
void console_print(const char *text);
void console_print_format(const char *format, ...)
    __attribute__((format(printf, 1, 2)));

// Walk-through output reads as in a MUD client: while word wrap is on, a
// plain-output line that passes the last column is broken at its last
// blank (a word longer than a row is split), and every row that plain
// output finishes, by a line break or such a break, goes to the keeper as
// 80 cells. With it off (the start), plain output runs on from column 80
// into the next row in the middle of a word.
typedef void (*finished_row_keeper)(const screen_cell *row);
void console_set_line_output(bool word_wrap, finished_row_keeper keeper);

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
// Runs the action once, right after the next key arrives and before the
// screen that reads it acts on it; null cancels an action still waiting.
void console_after_next_key(void (*action)());
// Runs the action once, when the next key is waited for: after the screen
// as drawn has been shown, before the wait. Work that can follow the
// redraw goes here, so that a key's answer is not held back by it; null
// cancels an action still waiting.
void console_before_next_wait(void (*action)());

// Shows the screen as drawn now, without waiting for a key: before work
// whose result is drawn after it.
void console_show();

// Reads a line with echo at the cursor: printable keys are shown and kept
// (at most max_length), Backspace removes the last one, Enter ends the line
// (the line break itself is not echoed). The buffer holds max_length + 1.
// A filter sees each key first (an extended key as 0 and its scan code,
// an ordinary one with scan code -1); when it returns true it has taken
// the key and the line stays as it was.
typedef bool (*line_key_filter)(int key, int scan_code);
void console_read_line(char *buffer, int max_length,
                       line_key_filter filter = nullptr);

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
