/*
 * Runs a scrolling list window whose row texts are made through a callback only when they are
 * drawn or searched, so the list is never held as one text. Three numbers are the state all
 * methods share: last, the index of the final row (-1 for an empty list), top_index, the row on
 * the first text line, and current, the row under the bar. The caller draws the window first, then
 * calls run, which reads keys until one ends it and returns a row or a negative code or menu key.
 */
#include "ui/row_menu.h"

#include <string>

#include "ui/s_menu.h"
#include "ui/typed_vnum.h"
#include "ui/util_class.h"

namespace {

const int16_t bar_on = 15;
const int16_t bar_off = 7;

void put_at(int column, int row, unsigned char c) {
  console_goto(column, row);
  console_put_char(c);
}

} // namespace

// The footer is kept as a pointer, so its text must outlive the menu. With zero rows last becomes
// -1.
row_menu::row_menu(int32_t rows, row_text text_of_, int16_t x1_, int16_t y1_,
                   int16_t x2_, int16_t y2_, int16_t frame, int16_t text_attr,
                   int16_t hilite, const char *footer_,
                   int16_t footer_column_)
    : textwin(nullptr, x1_, y1_, x2_, y2_, frame, text_attr, hilite),
      last(rows - 1), footer(footer_), footer_column(footer_column_),
      text_column(static_cast<int16_t>(x1_ + 2)), text_of(std::move(text_of_)) {
  if (footer != nullptr) {
    // The footer takes two screen rows below y2; their old cells are kept here and put back by the
    // destructor.
    saved_footer = new screen_cell[2 * (x2 - x1 + 1)];
    console_read_cells(x1, y2 + 1, x2, y2 + 2, saved_footer);
  }
}

row_menu::~row_menu() {
  if (saved_footer != nullptr) {
    console_write_cells(x1, y2 + 1, x2, y2 + 2, saved_footer);
    delete[] saved_footer;
  }
}

// A row as an s_menu shows it: its first characters up to the width of
// the text columns ("~" marks counted).
std::string row_menu::shown_row(int32_t row) const {
  std::string text;
  text_of(row, text);
  size_t width = static_cast<size_t>(x2 - x1 - 3);
  if (text.size() > width)
    text.resize(width);
  return text;
}

void row_menu::draw() {
  draw_frame();
  if (footer != nullptr) {
    // The frame's lower corners are overwritten so that the sides run on through the footer row
    // down to a new bottom edge at y2 + 2.
    put_at(x1, y2, 204);
    put_at(x2, y2, 185);
    put_at(x1, y2 + 1, 186);
    put_at(x2, y2 + 1, 186);
    put_at(x1, y2 + 2, 200);
    put_at(x2, y2 + 2, 188);
    for (int column = x1 + 1; column <= x2 - 1; column++)
      put_at(column, y2 + 2, 205);
    console_set_colour(text_colour);
    for (int column = x1 + 1; column <= x2 - 1; column++)
      put_at(column, y2 + 1, ' ');
    console_set_colour(hilite_colour);
    int column = footer_column;
    // The footer is clipped at both sides: characters falling on or left of x1 are skipped but
    // still use up a column.
    for (const char *p = footer; *p != '\0' && column <= x2 - 1; p++, column++)
      if (column > x1)
        put_at(column, y2 + 1, static_cast<unsigned char>(*p));
    console_set_colour(frame_colour);
  }
  fill_blank(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  draw_list();
}

void row_menu::draw_list() {
  for (int32_t i = 0; i < visible_rows(); i++) {
    int32_t row = top_index + i;
    // A view longer than the list gets empty text for the rows past last, so text_of is never
    // asked for them.
    std::string text = row <= last ? shown_row(row) : std::string();
    int16_t screen_row = static_cast<int16_t>(y1 + 2 + i);
    render_text(text.c_str(), text_column, screen_row,
                static_cast<int16_t>(x2 - 2), screen_row);
  }
}

void row_menu::draw_more() {
  int more_column = (x1 + x2) / 2 - 3;
  console_set_colour(top_index > 0 ? hilite_colour : 0);
  put_at(x1 + 1, y1 + 1, 24);
  put_at(x2 - 1, y1 + 1, 24);
  console_goto(more_column, y1 + 1);
  console_put_text("*MORE*");
  console_set_colour(top_index + visible_rows() - 1 < last ? hilite_colour
                                                           : 0);
  put_at(x1 + 1, y2 - 1, 25);
  put_at(x2 - 1, y2 - 1, 25);
  console_goto(more_column, y2 - 1);
  console_put_text("*MORE*");
}

void row_menu::scroll_up(int32_t n) {
  top_index = top_index > n ? top_index - n : 0;
}

// The view stops where the last row stands on the bottom text line. With last 29 and 11 visible
// rows most is 19, so from top_index 15 a step of 11 ends at 19.
void row_menu::scroll_down(int32_t n) {
  int32_t most = last - visible_rows() + 1;
  if (most < 0)
    most = 0;
  if (top_index < most)
    top_index = most - top_index > n ? top_index + n : most;
}

// As an s_menu: a row out of view brings the view to it, on the top row
// or as far as the end of the list allows.
void row_menu::show_bar(int16_t attribute) {
  int16_t row_of_bar = static_cast<int16_t>(y1 + 2 + current - top_index);
  // The attribute counts only while the row is in view; when the view has to jump, the bar is
  // drawn with bar_on. With last 29, 11 visible rows and current 25, top_index becomes 19 and the
  // bar stands on screen row y1 + 8.
  if (top_index <= current && current < top_index + visible_rows()) {
    highlight_row(text_column, row_of_bar, static_cast<int16_t>(x2 - 1),
                  attribute);
    return;
  }
  top_index = 0;
  scroll_down(current);
  draw_list();
  if (top_index <= current && current < top_index + visible_rows())
    highlight_row(text_column,
                  static_cast<int16_t>(y1 + 2 + current - top_index),
                  static_cast<int16_t>(x2 - 1), bar_on);
}

void row_menu::move_bar(int32_t row) {
  show_bar(bar_off);
  current = row;
  show_bar(bar_on);
}

// Compares decimal text, so "12" finds 12, 120 or 1203, whichever comes first in the list; with
// exactly set only 12 will do. Rows with a negative vnum are passed over.
int32_t row_menu::row_of_vnum(const std::string &digits, bool exactly) const {
  if (!vnum_of)
    return -1;
  for (int32_t row = 0; row <= last; row++) {
    int32_t vnum = vnum_of(row);
    if (vnum < 0)
      continue;
    std::string written = std::to_string(vnum);
    if (written.compare(0, digits.size(), digits) == 0 &&
        (!exactly || written.size() == digits.size()))
      return row;
  }
  return -1;
}

// "n": the rows after the bar, then from the first up to the bar itself,
// each made as the search reaches it.
void row_menu::go_to_next_found() {
  int32_t count = last + 1;
  int32_t found = -1;
  std::string text;
  // With 5 rows and the bar on 3 the order is 4, 0, 1, 2, 3. An empty list never enters the loop,
  // so the remainder by zero is not reached. Text cut off by the window's width is not searched.
  for (int32_t step = 1; step <= count && found < 0; step++) {
    int32_t row = (current + step) % count;
    text = shown_row(row);
    if (text_holds(text.data(), text.data() + text.size(), searched.c_str()))
      found = row;
  }
  if (found < 0) {
    util_class().message_box("\n   Not Found.");
    return;
  }
  if (found != current)
    move_bar(found);
}

// The start is not clamped: it must be a row from 0 to last, or 0 for an empty list.
int32_t row_menu::run(int32_t start) {
  const int32_t rows = visible_rows();
  show_bar(bar_off);
  current = start;
  show_bar(bar_on);
  typed_vnum typed;
  for (;;) {
    draw_more();
    int key = console_get_key();
    if (vnum_of) {
      if (key >= '0' && key <= '9') {
        typed.add(static_cast<char>(key));
        int32_t row = row_of_vnum(typed.typed(), false);
        if (row >= 0 && row != current)
          move_bar(row);
        // Skips the forget below, so digits add up across key presses; a key other than a digit,
        // or a backspace with digits left, drops them.
        continue;
      }
      if (key == key_backspace && !typed.empty()) {
        typed.take_back();
        int32_t row = typed.empty() ? -1 : row_of_vnum(typed.typed(), false);
        if (row >= 0 && row != current)
          move_bar(row);
        continue;
      }
      // An exact vnum wins over the bar. If "12" was typed and only 120 matches, the bar is
      // already on 120, and Enter falls through to choose that row.
      if (key == key_enter && !typed.empty()) {
        int32_t row = row_of_vnum(typed.typed(), true);
        if (row >= 0) {
          current = row;
          return current;
        }
      }
      typed.forget();
    }
    if (searches_rows &&
        (key == '/' || ((key == 'n' || key == 'N') && !searched.empty()))) {
      // The n key repeats the last search without asking; after "/" the search runs only if
      // ask_list_search returns true.
      if (key != '/' ||
          ask_list_search(searched,
                          static_cast<int16_t>(x2 - 1 - text_column)))
        go_to_next_found();
      continue;
    }
    if (key == key_enter)
      return last == -1 ? -1 : current;
    if (key == key_escape)
      return -1;
    // With a footer this key has its own result, -2, so the caller can tell it from Escape.
    if (key == 'C' || key == 'c')
      return footer != nullptr ? -2 : -1;
    if (passes_area_keys && (key == key_ctrl_z || key == key_ctrl_y))
      return key == key_ctrl_z ? menu_undo_key : menu_redo_key;
    if (key != 0)
      continue;
    // A key of 0 announces a special key, whose scan code is the next read.
    int scan = console_get_key();
    if (passes_area_keys && scan == key_f2)
      return menu_check_key;
    if (scan == key_up) {
      if (current == 0)
        continue;
      // The bar must be cleared before top_index or current changes, because show_bar works out
      // its screen row from both. The other moves below keep the same order.
      show_bar(bar_off);
      if (current == top_index) {
        scroll_up(1);
        draw_list();
      }
      current--;
      show_bar(bar_on);
    } else if (scan == key_page_up) {
      show_bar(bar_off);
      scroll_up(rows);
      current = current - rows < 0 ? 0 : current - rows;
      draw_list();
      show_bar(bar_on);
    } else if (scan == key_down) {
      if (current >= last)
        continue;
      show_bar(bar_off);
      if (current == top_index + rows - 1) {
        scroll_down(1);
        draw_list();
      }
      current++;
      show_bar(bar_on);
    } else if (scan == key_page_down) {
      if (last == -1)
        continue;
      show_bar(bar_off);
      scroll_down(rows);
      // View and bar are limited separately: with last 29, 11 visible rows, top_index 15 and
      // current 20, they end at 19 and 29.
      current = current + rows > last ? last : current + rows;
      draw_list();
      show_bar(bar_on);
    } else if ((scan == key_home || scan == key_end) && last >= 0) {
      show_bar(bar_off);
      int32_t top = top_index;
      if (scan == key_home) {
        scroll_up(top);
        current = 0;
      } else {
        scroll_down(last);
        current = last;
      }
      // When the view did not move, shifting the bar is enough and no row text is made again.
      if (top_index != top)
        draw_list();
      show_bar(bar_on);
    }
  }
}
