// Checks of the windows that editors open over the screen: their frame,
// their marked labels and their values, by characters and colours.
#ifndef AREAFORGE_TESTS_WINDOW_CHECKS_H
#define AREAFORGE_TESTS_WINDOW_CHECKS_H

#include <string>

// A double-line frame in the colour.
void expect_frame(int x1, int y1, int x2, int y2, int colour);

// A text with "~" marks as the window shows it from the column: marked
// characters in the hot colour, the rest in the text colour (hex digits).
void expect_marked(int column, int row, const std::string &marked,
                   char text_colour, char hot_colour);

// The text in the colour over exactly the columns, blanks after it.
void expect_shown(int left, int row, int right, const std::string &text,
                  char colour);

// Every cell of the screen, character and attribute, for checking that a
// window gave back what it covered.
std::string screen_cells();

// Paints a pattern in several colours over the whole screen.
void paint_pattern();

#endif
