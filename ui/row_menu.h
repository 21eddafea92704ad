// A scrolling list that looks and answers as an s_menu with a footer, for
// lists of many thousand rows: its rows are asked for as they come into
// view, so nothing is built for the rows the window does not show; a
// search makes the rows it passes, digits ask for the rows' vnums. Rows
// are counted in 32 bits.
#ifndef AREAFORGE_ROW_MENU_H
#define AREAFORGE_ROW_MENU_H

#include <cstdint>
#include <functional>
#include <string>

#include "ui/textwin.h"

class row_menu : public textwin {
public:
  // Appends a row's text to the string.
  using row_text = std::function<void(int32_t row, std::string &text)>;
  // The vnum a row begins with ("#3001: ..."), or -1 for none.
  using row_vnum = std::function<int32_t(int32_t row)>;

  int32_t current = 0;
  int32_t last;      // the last row; -1 for an empty list
  int32_t top_index = 0;
  const char *footer;
  int16_t footer_column;
  int16_t text_column;
  // Typed digits move the bar to the first row whose vnum begins with
  // them (vnum_of given).
  row_vnum vnum_of;
  // "/" asks for a text, "n" or "N" go on to the next row that holds it.
  bool searches_rows = false;
  std::string searched;
  // F2, Ctrl-Z and Ctrl-Y come back as menu_check_key and the undo keys.
  bool passes_area_keys = false;

  row_menu(int32_t rows, row_text text_of, int16_t x1, int16_t y1, int16_t x2,
           int16_t y2, int16_t frame_colour, int16_t text_colour,
           int16_t hilite_colour, const char *footer, int16_t footer_column);
  ~row_menu();
  row_menu(const row_menu &) = delete;
  row_menu &operator=(const row_menu &) = delete;

  void draw();
  // The chosen row, -1 (Esc, or Enter on an empty list), -2 ('C'), or one
  // of the area keys.
  int32_t run(int32_t start);

private:
  int32_t visible_rows() const { return y2 - y1 - 3; }
  std::string shown_row(int32_t row) const;
  void draw_list();
  void draw_more();
  void show_bar(int16_t attribute);
  void move_bar(int32_t row);
  void scroll_up(int32_t n);
  void scroll_down(int32_t n);
  int32_t row_of_vnum(const std::string &digits, bool exactly) const;
  void go_to_next_found();

  row_text text_of;
  screen_cell *saved_footer = nullptr;
};

#endif
