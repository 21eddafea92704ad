// Scrolling lists with a bar, scroll indicators and an optional footer box,
// and the list of check marks built on them.
#ifndef AREAFORGE_S_MENU_H
#define AREAFORGE_S_MENU_H

#include <cstdint>
#include <string>

#include "ui/textwin.h"

const unsigned char check_mark = 251;

// What run gives back for Enter on a gathered vnum that no row has.
const int16_t list_unlisted_vnum = -3;

class s_menu : public menu {
public:
  char *top_line;
  int16_t top_index;
  const char *footer;
  int16_t footer_column;
  screen_cell *saved_footer;
  int16_t text_column;
  // Lists of "#vnum: " rows: typed digits gather into a vnum, shown on the
  // bottom row, and the bar goes to the first row whose vnum begins with
  // them.
  bool gathers_vnums = false;
  // Enter on a gathered vnum that no row has gives list_unlisted_vnum and
  // the vnum in gathered; otherwise Enter takes the row under the bar.
  bool reports_unlisted = false;
  int32_t gathered = -1;
  // Rows that can be searched: "/" asks on the bottom row for a text and
  // the bar goes to the next row that holds it, "n" or "N" to the one
  // after that, without regard to letter case.
  bool searches_rows = false;
  // What "/" took last; a caller that shows its list again hands it on,
  // so that "n" goes on searching for it.
  std::string searched;
  // A colour for each row, the bar's own aside (the caller's; null: every
  // row in the text colour).
  const unsigned char *row_colours = nullptr;

  s_menu(char *text, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
         int16_t frame_colour, int16_t text_colour, int16_t hilite_colour,
         const char *footer, int16_t footer_column);
  ~s_menu();

  void draw();
  int16_t run(int16_t start);
  void draw_list();
  void draw_more();
  void show_bar(int16_t attribute);
  void scroll_up(int16_t n);
  void scroll_down(int16_t n);
  int16_t visible_rows() const { return static_cast<int16_t>(y2 - y1 - 3); }
  // What Enter does in a plain list: nothing beyond returning the entry.
  void choose_entry() {}

protected:
  s_menu(char *text, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
         int16_t frame_colour, int16_t text_colour, int16_t hilite_colour,
         int16_t cut_width);
  void draw_window();
};

// "/" of a list: asks on the bottom row for a text of at most width
// characters. False on Esc, and when nothing was typed; otherwise it
// becomes the searched text.
bool ask_list_search(std::string &searched, int16_t width);

// The first row after the given one whose text holds the wanted text,
// without regard to the case of the letters A to Z, going round from row
// last to row 0, so the given row itself comes last. -1 when no row up to
// last does, or nothing is wanted.
int32_t next_row_holding(const char *text, int32_t last, int32_t after,
                         const char *wanted);
// Whether the text from start to end holds the wanted text, without
// regard to the case of the letters A to Z; an empty wanted text is held
// nowhere.
bool text_holds(const char *start, const char *end, const char *wanted);

class flag_menu : public s_menu {
public:
  char *marks; // the caller's: a mark and "\n" per entry, NUL after the last

  flag_menu(char *text, char *marks, int16_t x1, int16_t y1, int16_t x2,
            int16_t y2, int16_t frame_colour, int16_t text_colour,
            int16_t hilite_colour);

  void draw();
  int16_t run(int16_t start);
  void draw_list();
  void show_bar(int16_t attribute);
  // Enter toggles the mark of the entry under the bar.
  void choose_entry();
};

#endif
