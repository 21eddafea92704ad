// A line said on the bottom row until the next key, over whatever the
// screen shows there; the row is then given back as it was.
#ifndef AREAFORGE_BOTTOM_NOTE_H
#define AREAFORGE_BOTTOM_NOTE_H

#include <string>

// White, as the other passing texts of the bottom row.
const int bottom_note_colour = 15;

// Shows the text (cut at 80 columns) on row 25 until the next key
// arrives; the screen that reads the key finds the row as it was.
void show_until_next_key(const std::string &text);

// A line for the main menu to say the same way when it next shows: for
// work done before it (at start-up, or in a save whose screen is gone by
// then). A later line replaces an earlier one not yet said.
void show_at_next_menu(const std::string &text);
// The line waiting for the menu ("" for none); taking it clears it.
std::string take_menu_note();

#endif
