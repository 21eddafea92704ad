// The editors that open as a window over another editor (value screens,
// applies, extra descriptions): a framed window with the labels as its
// text, then the values and keys of the shared editor tables. Leaving
// closes the window, which gives back the screen under it.
#ifndef AREAFORGE_WINDOW_SCREEN_H
#define AREAFORGE_WINDOW_SCREEN_H

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "editors/editor_screen.h"
#include "ui/textwin.h"

// Where the window stands and its lines, "~" before the hot keys. The
// lines start at (x1 + 2, y1 + 2).
struct window_layout {
  int16_t x1, y1, x2, y2;
  const char *text;
};

const int16_t window_text_colour = 7;

// A window's values and keys in its colours; it has no labels of its own.
template <typename record, size_t values, size_t keys>
editor_screen<record>
make_window_screen(const value_cell<record> (&value_table)[values],
                   const key_action<record> (&key_table)[keys],
                   int16_t frame_colour, int16_t hilite_colour) {
  return {nullptr,   0,    value_table,  values,
          key_table, keys, frame_colour, hilite_colour};
}

// A window without values of its own.
template <typename record, size_t keys>
editor_screen<record>
make_window_screen(const key_action<record> (&key_table)[keys],
                   int16_t frame_colour, int16_t hilite_colour) {
  return {nullptr, 0, nullptr, 0, key_table, keys, frame_colour, hilite_colour};
}

// Draws the window, then values and one key at a time until a key leaves;
// gives back what that key gave. A window that edits a copy of some
// fields stores them back after every key.
template <typename record>
int16_t run_in_window(record &r, const window_layout &frame,
                      const editor_screen<record> &screen,
                      void (*store)(record &) = nullptr) {
  // The window cuts its text in place and keeps it while it lives.
  size_t size = strlen(frame.text) + 1;
  char *text = static_cast<char *>(malloc(size));
  memcpy(text, frame.text, size);
  textwin *window = new textwin(text, frame.x1, frame.y1, frame.x2, frame.y2,
                                screen.frame_colour, window_text_colour,
                                screen.hilite_colour);
  window->draw();
  int16_t result = run_editor_keys(r, screen, store);
  delete window;
  free(text);
  return result;
}

#endif
