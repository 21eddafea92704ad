// Framed windows that save the screen under them and restore it when
// destroyed, and the selection menu built on them.
#ifndef AREAFORGE_TEXTWIN_H
#define AREAFORGE_TEXTWIN_H

#include <cstdint>

#include "console/console.h"

class textwin {
public:
  int16_t x1;
  int16_t x2;
  int16_t y1;
  int16_t y2;
  char *text; // the caller's; cut in place to the text-area width
  int16_t frame_colour;
  int16_t text_colour;
  int16_t hilite_colour;
  screen_cell *saved_screen;

  textwin(char *text, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
          int16_t frame_colour, int16_t text_colour, int16_t hilite_colour);
  ~textwin();
  textwin(const textwin &) = delete;
  textwin &operator=(const textwin &) = delete;

  void draw();
  void draw_frame();
  void render_text(const char *text, int16_t left, int16_t top, int16_t right,
                   int16_t bottom);
  void highlight_row(int16_t left, int16_t row, int16_t right,
                     int16_t attribute);

protected:
  // Blanks a rectangle in text_colour; an empty rectangle writes nothing.
  void fill_blank(int left, int top, int right, int bottom);
  // For lists whose lines are narrower than the text area.
  textwin(char *text, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
          int16_t frame_colour, int16_t text_colour, int16_t hilite_colour,
          int16_t cut_width);

private:
  void construct(int16_t cut_width);
};

// Counts the lines of a text: runs ended by "\n" or the end; a final "\n"
// starts no further line.
int16_t count_text_lines(const char *text);

// What run gives back, in a menu or list that passes them on, for the
// keys that act on the whole area from wherever the builder stands.
const int16_t menu_check_key = -5; // F2: the findings of the check
const int16_t menu_undo_key = -6;  // Ctrl-Z
const int16_t menu_redo_key = -7;  // Ctrl-Y
const int key_ctrl_y = 25;
const int key_ctrl_z = 26;
const int key_f2 = 60; // a scan code

class menu : public textwin {
public:
  int16_t current;
  int16_t last;
  // False: F2, Ctrl-Z and Ctrl-Y are ignored, as every other key the menu
  // has no use for.
  bool passes_area_keys = false;

  menu(char *text, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
       int16_t frame_colour, int16_t text_colour, int16_t hilite_colour);

  int16_t run(int16_t start);
  void bar_up();
  void bar_down();

protected:
  menu(char *text, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
       int16_t frame_colour, int16_t text_colour, int16_t hilite_colour,
       int16_t cut_width);

private:
  void paint_entry(int16_t entry, int16_t attribute);
};

#endif
