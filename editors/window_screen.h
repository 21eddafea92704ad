// The editors that open as a window over another screen (value screens,
// applies, extra descriptions, exits, shops, equipment and give resets, the
// area header): a framed window with the labels as its text, then the
// values and keys of the shared editor tables. Leaving closes the window,
// which gives back the screen under it.
#ifndef AREAFORGE_WINDOW_SCREEN_H
#define AREAFORGE_WINDOW_SCREEN_H

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "editors/editor_screen.h"
#include "ui/textwin.h"

// Where the window stands, its lines ("~" before the hot keys) and its
// colours. The lines start at (x1 + 2, y1 + 2); a title stands in the
// middle of the frame's top row.
struct window_place {
  int16_t x1, y1, x2, y2;
};

struct window_colours {
  int16_t frame, text, hilite;
};

struct window_layout {
  window_place place;
  const char *text;
  window_colours colours;
  const char *title = nullptr;
};

// The text colour of most windows.
const int16_t window_text_colour = 7;
const int16_t window_title_colour = 14;

namespace editor_parts {
// The title in the middle of the frame's top row.
inline void put_window_title(const window_layout &frame) {
  const int16_t length = static_cast<int16_t>(strlen(frame.title));
  const int16_t left = static_cast<int16_t>(
      (frame.place.x1 + frame.place.x2 + 1) / 2 - (length + 1) / 2);
  util_class().put_line(frame.title, left, frame.place.y1,
                        static_cast<int16_t>(left + length - 1),
                        window_title_colour);
}
} // namespace editor_parts

// A window's values and keys, with the colours its pickers open in; it has
// no labels of its own.
template <typename record, size_t values, size_t keys>
editor_screen<record>
make_window_screen(const value_cell<record> (&value_table)[values],
                   const key_action<record> (&key_table)[keys],
                   int16_t frame_colour, int16_t hilite_colour) {
  return {nullptr, 0,         value_table, values,       nullptr,
          0,       key_table, keys,        frame_colour, hilite_colour};
}

template <typename record, size_t values, size_t fields, size_t keys>
editor_screen<record>
make_window_screen(const value_cell<record> (&value_table)[values],
                   const number_field<record> (&field_table)[fields],
                   const key_action<record> (&key_table)[keys],
                   int16_t frame_colour, int16_t hilite_colour) {
  return {nullptr, 0,         value_table, values,       field_table,
          fields,  key_table, keys,        frame_colour, hilite_colour};
}

// A window whose only values are its number fields.
template <typename record, size_t fields, size_t keys>
editor_screen<record>
make_window_screen(const number_field<record> (&field_table)[fields],
                   const key_action<record> (&key_table)[keys],
                   int16_t frame_colour, int16_t hilite_colour) {
  return {nullptr,      0,
          nullptr,      0,
          field_table,  fields,
          key_table,    keys,
          frame_colour, hilite_colour};
}

// Draws the window, then values and one key at a time until a key leaves;
// gives back what that key gave. A window that edits a copy of some
// fields stores them back after every key.
template <typename record>
int16_t run_in_window(record &r, const window_layout &frame,
                      const editor_screen<record> &screen,
                      void (*store)(record &) = nullptr) {
  // The window cuts its text in place and keeps it while it lives, so the
  // copy is made before the window and goes after it.
  std::string text = frame.text;
  auto window = std::make_unique<textwin>(
      &text[0], frame.place.x1, frame.place.y1, frame.place.x2, frame.place.y2,
      frame.colours.frame, frame.colours.text, frame.colours.hilite);
  window->draw();
  if (frame.title != nullptr)
    editor_parts::put_window_title(frame);
  return run_editor_keys(r, screen, store);
}

#endif
