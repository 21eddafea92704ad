// The backend for tests: keys come from a script, waits are counted, the
// screen is only the cell array.
#include <cstring>
#include <deque>
#include <string>

#include "console/backend.h"
#include "console/headless.h"
#include "console/transcript.h"

namespace {

std::deque<int> script;
int seconds_waited = 0;
bool started = false;
void (*key_observer)() = nullptr;

// The screen as it was when the script ran out. The windows of the screen
// that asked are destroyed while the exception unwinds and put back what
// they covered, so the assertions about that screen read this instead.
screen_cell kept_cells[screen_rows * screen_columns];
bool keeping = false;

} // namespace

void backend_start() {
  started = true;
}
void backend_stop() {
  started = false;
}

// The cells are the screen: nothing is waiting to be shown.
void backend_show() {}

int backend_read_key() {
  if (key_observer != nullptr)
    key_observer();
  if (script.empty()) {
    keeping = false;
    std::string shown = headless_screen_text();
    memcpy(kept_cells, console_screen_cells(), sizeof kept_cells);
    keeping = true;
    throw headless_script_exhausted(
        "a screen asked for a key after the script ran out; the screen:\n" +
        shown);
  }
  keeping = false;
  int key = script.front();
  script.pop_front();
  return key;
}

void backend_wait_seconds(int seconds) {
  seconds_waited += seconds;
}

void headless_reset() {
  script.clear();
  seconds_waited = 0;
  started = false;
  key_observer = nullptr;
  keeping = false;
  console_reset_state();
  transcript_enable(true);
}

void headless_keys(const std::string &keys) {
  keeping = false;
  for (unsigned char c : keys)
    script.push_back(c);
}

void headless_key(int code) {
  keeping = false;
  script.push_back(code & 0xff);
}

void headless_extended_key(int scan_code) {
  keeping = false;
  script.push_back(extended_key_flag | (scan_code & 0xff));
}

int headless_keys_left() {
  return static_cast<int>(script.size());
}

void headless_set_key_observer(void (*observer)()) {
  keeping = false;
  key_observer = observer;
}

void headless_drop_kept_screen() {
  keeping = false;
}

bool headless_keeps_screen() {
  return keeping;
}

screen_cell headless_cell(int column, int row) {
  if (!keeping || row < 1 || row > screen_rows || column < 1 ||
      column > screen_columns)
    return console_cell(column, row);
  return kept_cells[(row - 1) * screen_columns + (column - 1)];
}

void headless_read_screen(screen_cell *cells) {
  for (int row = 1; row <= screen_rows; row++)
    for (int column = 1; column <= screen_columns; column++)
      *cells++ = headless_cell(column, row);
}

const std::string &headless_transcript() {
  return transcript_text();
}
int headless_seconds_waited() {
  return seconds_waited;
}
bool headless_started() {
  return started;
}

std::string headless_row_text(int row) {
  std::string line;
  for (int column = 1; column <= screen_columns; column++) {
    unsigned char c = headless_cell(column, row).character;
    line.push_back(c == 0 ? ' ' : static_cast<char>(c));
  }
  return line;
}

std::string headless_text_at(int column, int row, int length) {
  return headless_row_text(row).substr(static_cast<size_t>(column - 1),
                                       static_cast<size_t>(length));
}

std::string headless_screen_text() {
  std::string text;
  for (int row = 1; row <= screen_rows; row++) {
    text += headless_row_text(row);
    text += '\n';
  }
  return text;
}
