// The headless backend: keys from a script, waits counted, not slept.
#ifndef AREAFORGE_HEADLESS_H
#define AREAFORGE_HEADLESS_H

#include <stdexcept>
#include <string>

#include "console/console.h"

// Thrown when a screen asks for a key after the script is used up; its
// message carries a dump of the screen, so a test fails at once.
struct headless_script_exhausted : std::runtime_error {
  explicit headless_script_exhausted(const std::string &what)
      : std::runtime_error(what) {}
};

// A fresh screen: blanks in colour 7, cursor (1,1) hidden, colour 7, no
// keys, empty transcript, no waits.
void headless_reset();
// Appends keys to the script. In the text, every byte is one key; use
// headless_extended_key for the cursor and paging keys.
void headless_keys(const std::string &keys);
void headless_key(int code);
void headless_extended_key(int scan_code);
int headless_keys_left();
// Called before each key is taken from the script (null for none), so that
// a test can see the screen at every key, message boxes included.
// headless_reset removes it.
void headless_set_key_observer(void (*observer)());

// Everything written with console_print, echo of read lines included.
const std::string &headless_transcript();
int headless_seconds_waited();
bool headless_started();

// A screen that asks for a key after the script ran out leaves the screen
// it showed then: the cell readers below give that screen, not the one its
// windows restore as they unwind, until the next screen starts (keys are
// scripted, a key is taken, an observer is set, the screen is reset or the
// kept one is dropped).
bool headless_keeps_screen();
void headless_drop_kept_screen();
screen_cell headless_cell(int column, int row);
// All 25 rows of 80 cells, row by row.
void headless_read_screen(screen_cell *cells);

// The screen as 25 lines of text (bytes as they are, NUL as blank).
std::string headless_screen_text();
std::string headless_row_text(int row);
// The characters of a row segment, columns inclusive.
std::string headless_text_at(int column, int row, int length);
#endif
