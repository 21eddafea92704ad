// Checks shared by the tests of the object editor and its windows.
#ifndef AREAFORGE_TESTS_OBJECT_CHECKS_H
#define AREAFORGE_TESTS_OBJECT_CHECKS_H

#include <string>

#include "tests/editors/editor_fixture.h"

// A framed window's corners in its frame colour.
inline bool window_at(int x1, int y1, int x2, int y2, int frame_colour) {
  return character_at(x1, y1) == 201 && character_at(x2, y1) == 187 &&
         character_at(x1, y2) == 200 && character_at(x2, y2) == 188 &&
         attribute_at(x1, y1) == frame_colour &&
         attribute_at(x2, y2) == frame_colour;
}

// A window line as drawn: light grey, the character after each "~" in the
// highlight colour.
inline void expect_window_line(int column, int row, const std::string &marked,
                               int hilite = 15) {
  std::string text, colours;
  const char *digits = "0123456789abcdef";
  for (size_t i = 0; i < marked.size(); i++) {
    bool hot = marked[i] == '~' && i + 1 < marked.size();
    if (hot)
      i++;
    text.push_back(marked[i]);
    colours.push_back(hot ? digits[hilite] : '7');
  }
  int width = static_cast<int>(text.size());
  EXPECT_EQ(headless_text_at(column, row, width), text) << marked;
  EXPECT_EQ(colours_at(column, row, width), colours) << marked;
}

#endif
