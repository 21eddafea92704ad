/*
 * Runs scrolling lists over one text whose rows end in "\n", and the check-mark list built on
 * them. The view is a pair, top_line and top_index, which name the same row and move together in
 * scroll_up and scroll_down. One key loop, run_list, serves both kinds of list: as the drawing
 * methods are not virtual, it is a template, so that each list's own draw_list, show_bar and
 * choose_entry are called. A move takes the bar off while current still names the old row, scrolls
 * and redraws if needed, then changes current and puts the bar on.
 */
#include "ui/s_menu.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/typed_vnum.h"
#include "ui/util_class.h"

namespace {

const int16_t bar_on = 15;
const int16_t bar_off = 7;

void put_at(int column, int row, unsigned char c) {
  console_goto(column, row);
  console_put_char(c);
}

// The bottom row as it was, given back when the owner goes.
class kept_bottom_row {
public:
  kept_bottom_row() {
    console_read_cells(1, screen_rows, screen_columns, screen_rows, cells);
  }
  ~kept_bottom_row() {
    console_write_cells(1, screen_rows, screen_columns, screen_rows, cells);
  }
  kept_bottom_row(const kept_bottom_row &) = delete;
  kept_bottom_row &operator=(const kept_bottom_row &) = delete;

private:
  screen_cell cells[screen_columns];
};

const char *const search_prompt = " Search: ";

// "/": what to search for. No row shows more than the text columns of the
// window, so no longer text could be found.
bool ask_search_text(s_menu &list) {
  // This is the width draw_list shows, text_column to x2 - 2 inclusive: with text_column 12 and x2
  // 70, columns 12 to 68, or 57 characters.
  return ask_list_search(list.searched,
                         static_cast<int16_t>(list.x2 - 1 - list.text_column));
}

unsigned char folded(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// True when the line from start to end holds the wanted text, which is
// folded already.
bool line_holds(const char *start, const char *end, const std::string &wanted) {
  size_t n = wanted.size();
  // The wanted text must not be empty, since the comparison below starts at its second character;
  // both callers turn an empty one away first.
  if (static_cast<size_t>(end - start) < n)
    return false;
  const unsigned char first = static_cast<unsigned char>(wanted[0]);
  // Stopping at p + n <= end keeps a match from running over the "\n" into the next row.
  for (const char *p = start; p + n <= end; p++) {
    if (folded(*p) != first)
      continue;
    size_t i = 1;
    while (i < n && folded(p[i]) == static_cast<unsigned char>(wanted[i]))
      i++;
    if (i == n)
      return true;
  }
  return false;
}

} // namespace

bool text_holds(const char *start, const char *end, const char *wanted) {
  std::string folded_wanted;
  for (const char *c = wanted; *c != '\0'; c++)
    folded_wanted.push_back(static_cast<char>(folded(*c)));
  return !folded_wanted.empty() && line_holds(start, end, folded_wanted);
}

namespace {

// The digits typed into a list of "#vnum: " rows, and the rows they name.
class vnum_gathering : public typed_vnum {
public:
  explicit vnum_gathering(const char *text) : text(text) {}
  // The first row whose vnum begins with the digits, or with exactly
  // them; -1 when none has.
  int row_of(bool exactly) const {
    const std::string &digits = typed();
    int row = 0;
    for (const char *line = text; *line != '\0'; row++) {
      // The digits "30" match "#3001: ..." as a beginning, but not exactly, because the character
      // after them is another digit. That character is looked at only once the digits have
      // matched, so it is still inside the text.
      if (line[0] == '#' &&
          strncmp(line + 1, digits.c_str(), digits.size()) == 0 &&
          (!exactly ||
           !isdigit(static_cast<unsigned char>(line[1 + digits.size()]))))
        return row;
      line = strchr(line, '\n');
      if (line == nullptr)
        break;
      line++;
    }
    return -1;
  }

private:
  const char *text;
};

// The bar to a row, the view following as far as it must.
template <class list_type> void move_bar(list_type &list, int16_t row) {
  // show_bar works on current, so the old row must lose the bar before current changes. When the
  // new row is out of view, the second call finds the view for it.
  list.show_bar(bar_off);
  list.current = row;
  list.show_bar(bar_on);
}

// "n": the bar to the next row that holds the searched text, or the
// message that none does.
template <class list_type> void go_to_next_found(list_type &list) {
  int32_t row = next_row_holding(list.text, list.last, list.current,
                                 list.searched.c_str());
  if (row < 0) {
    util_class().message_box("\n   Not Found.");
    return;
  }
  // The search comes round to the bar's own row last, so getting that row back means no other row
  // holds the text, and the bar stays.
  if (row != list.current)
    move_bar(list, static_cast<int16_t>(row));
}

// The key loop shared by both kinds of list; the list type decides which
// drawing operations and which Enter action are used.
template <class list_type> int16_t run_list(list_type &list, int16_t start) {
  const int16_t rows = list.visible_rows();
  list.show_bar(bar_off);
  list.current = start;
  list.show_bar(bar_on);
  // Its destructor gives the bottom row back, whichever return below ends the loop.
  vnum_gathering typed(list.text);
  for (;;) {
    list.draw_more();
    int key = console_get_key();
    if (list.gathers_vnums) {
      if (key >= '0' && key <= '9') {
        typed.add(static_cast<char>(key));
        int row = typed.row_of(false);
        // Digits that no row begins with are kept and shown, but leave the bar where it was.
        if (row >= 0 && row != list.current)
          move_bar(list, static_cast<int16_t>(row));
        continue;
      }
      if (key == key_backspace && !typed.empty()) {
        typed.take_back();
        // Once the last digit is taken back there is nothing to look up, and the bar stays on the
        // row it had reached.
        int row = typed.empty() ? -1 : typed.row_of(false);
        if (row >= 0 && row != list.current)
          move_bar(list, static_cast<int16_t>(row));
        continue;
      }
      if (key == key_enter && !typed.empty()) {
        // Enter needs the whole vnum: with "#3001" listed before "#300", typing 300 puts the bar
        // on the first, yet Enter returns the second. If no row has it and reports_unlisted is
        // false, the key goes on to the plain Enter below.
        int row = typed.row_of(true);
        if (row >= 0) {
          list.current = static_cast<int16_t>(row);
          return list.current;
        }
        if (list.reports_unlisted) {
          list.gathered = typed.vnum();
          return list_unlisted_vnum;
        }
      }
      // Any other key ends the gathering and then does its usual work. This comes before the
      // search, so that the search prompt saves the real bottom row and not the typed digits.
      typed.forget();
    }
    if (list.searches_rows && (key == '/' || ((key == 'n' || key == 'N') &&
                                              !list.searched.empty()))) {
      if (key != '/' || ask_search_text(list))
        go_to_next_found(list);
      continue;
    }
    if (key == key_enter) {
      if (list.last == -1)
        return -1;
      list.choose_entry();
      return list.current;
    }
    if (key == key_escape)
      return -1;
    if (key == 'C' || key == 'c')
      return list.footer != nullptr ? -2 : -1;
    if (list.passes_area_keys && (key == key_ctrl_z || key == key_ctrl_y))
      return key == key_ctrl_z ? menu_undo_key : menu_redo_key;
    if (key != 0)
      continue;
    // Special keys arrive as a 0 followed by a scan code, which takes this second read.
    int scan = console_get_key();
    if (list.passes_area_keys && scan == key_f2)
      return menu_check_key;
    if (scan == key_up) {
      if (list.current == 0)
        continue;
      list.show_bar(bar_off);
      // With the bar on the top line the view moves first, so the new row is already visible when
      // show_bar is called and only that row has to be painted.
      if (list.current == list.top_index) {
        list.scroll_up(1);
        list.draw_list();
      }
      list.current--;
      list.show_bar(bar_on);
    } else if (scan == key_page_up) {
      list.show_bar(bar_off);
      list.scroll_up(rows);
      // With 10 visible rows, top_index 20 and current 25, the view goes to 10 and the bar to 15,
      // the same line of the window; near the start both stop at 0.
      list.current = static_cast<int16_t>(
          list.current - rows < 0 ? 0 : list.current - rows);
      list.draw_list();
      list.show_bar(bar_on);
    } else if (scan == key_down) {
      if (list.current >= list.last)
        continue;
      list.show_bar(bar_off);
      if (list.current == list.top_index + rows - 1) {
        list.scroll_down(1);
        list.draw_list();
      }
      list.current++;
      list.show_bar(bar_on);
    } else if (scan == key_page_down) {
      // In an empty list the limit below would set current to last, which is -1.
      if (list.last == -1)
        continue;
      list.show_bar(bar_off);
      list.scroll_down(rows);
      int next = list.current + rows;
      // With last 24, 10 visible rows, top_index 10 and current 18, the view stops at 15 and the
      // bar at 24, since 28 is past the end.
      list.current = static_cast<int16_t>(next > list.last ? list.last : next);
      list.draw_list();
      list.show_bar(bar_on);
    } else if ((scan == key_home || scan == key_end) && list.last >= 0) {
      // The view moves as far as it must: Home shows the first line on
      // top, End the last line at the bottom.
      list.show_bar(bar_off);
      int16_t top = list.top_index;
      if (scan == key_home) {
        list.scroll_up(top);
        list.current = 0;
      } else {
        // More steps than can be needed: scroll_down stops by itself once the last row is at the
        // bottom.
        list.scroll_down(list.last);
        list.current = list.last;
      }
      if (list.top_index != top)
        list.draw_list();
      list.show_bar(bar_on);
    }
  }
}

} // namespace

bool ask_list_search(std::string &searched, int16_t width) {
  kept_bottom_row kept;
  paint_bottom_row(search_prompt);
  // Columns count from 1: the prompt fills 1 to 9 and the typing starts at 10.
  int16_t column = static_cast<int16_t>(strlen(search_prompt) + 1);
  bool escaped = false;
  char *typed =
      util_class().enter_text(column, screen_rows, nullptr, width, &escaped);
  // enter_text hands back what was typed even after Esc, so the flag has to be asked too; the
  // earlier searched text then stays as it was.
  bool taken = !escaped && typed[0] != '\0';
  if (taken)
    searched = typed;
  free(typed);
  return taken;
}

int32_t next_row_holding(const char *text, int32_t last, int32_t after,
                         const char *wanted) {
  if (text == nullptr || wanted == nullptr || *wanted == '\0')
    return -1;
  std::string folded_wanted;
  for (const char *c = wanted; *c != '\0'; c++)
    folded_wanted.push_back(static_cast<char>(folded(*c)));
  // A row up to the given one is only looked at until one of them is
  // found, which counts when no later row holds the text.
  int32_t found_before = -1;
  const char *line = text;
  for (int32_t row = 0; row <= last; row++) {
    const char *end = strchr(line, '\n');
    if (end == nullptr)
      end = line + strlen(line);
    // One pass does the going round: with after 5 and the text in rows 2, 4 and 8, row 2 is noted,
    // row 4 is skipped and row 8 is returned; without row 8 the answer is 2.
    if ((row > after || found_before < 0) &&
        line_holds(line, end, folded_wanted)) {
      if (row > after)
        return row;
      found_before = row;
    }
    if (*end == '\0')
      break;
    line = end + 1;
  }
  return found_before;
}

s_menu::s_menu(char *text_, int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_,
               int16_t frame, int16_t text_attr, int16_t hilite,
               const char *footer_, int16_t footer_column_)
    : menu(text_, x1_, y1_, x2_, y2_, frame, text_attr, hilite), top_line(text),
      top_index(0), footer(footer_), footer_column(footer_column_),
      saved_footer(nullptr), text_column(static_cast<int16_t>(x1_ + 2)) {
  if (footer != nullptr) {
    // The base window's rectangle ends at y2, so the two footer rows below it are saved here,
    // before anything is drawn: columns 10 to 69 make 60 cells a row, 120 in all.
    saved_footer = new screen_cell[2 * (x2 - x1 + 1)];
    console_read_cells(x1, y2 + 1, x2, y2 + 2, saved_footer);
  }
}

// For lists that bring their own line width; they have no footer, so 'C' gives -1 like Esc.
s_menu::s_menu(char *text_, int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_,
               int16_t frame, int16_t text_attr, int16_t hilite,
               int16_t cut_width)
    : menu(text_, x1_, y1_, x2_, y2_, frame, text_attr, hilite, cut_width),
      top_line(text), top_index(0), footer(nullptr), footer_column(0),
      saved_footer(nullptr), text_column(static_cast<int16_t>(x1_ + 2)) {}

s_menu::~s_menu() {
  if (saved_footer != nullptr) {
    console_write_cells(x1, y2 + 1, x2, y2 + 2, saved_footer);
    delete[] saved_footer;
  }
}

void s_menu::draw_window() {
  draw_frame();
  if (footer != nullptr) {
    put_at(x1, y2, 204);
    put_at(x2, y2, 185);
    put_at(x1, y2 + 1, 186);
    put_at(x2, y2 + 1, 186);
    put_at(x1, y2 + 2, 200);
    put_at(x2, y2 + 2, 188);
    for (int column = x1 + 1; column <= x2 - 1; column++)
      put_at(column, y2 + 2, 205);
    // The footer row is blanked first, so nothing of the screen below
    // shows through beside the footer text.
    console_set_colour(text_colour);
    for (int column = x1 + 1; column <= x2 - 1; column++)
      put_at(column, y2 + 1, ' ');
    // The footer text stays inside the box, whose cells are all that the
    // list restores.
    console_set_colour(hilite_colour);
    int column = footer_column;
    // A footer that starts left of the box loses the characters before its inside: with x1 10 and
    // footer_column 8, the first three are skipped.
    for (const char *p = footer; *p != '\0' && column <= x2 - 1; p++, column++)
      if (column > x1)
        put_at(column, y2 + 1, static_cast<unsigned char>(*p));
    console_set_colour(frame_colour);
  }
  fill_blank(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}

void s_menu::draw() {
  draw_window();
  draw_list();
}

void s_menu::draw_list() {
  // Rows y1 + 2 to y2 - 2 are exactly visible_rows(): y1 3 and y2 20 give rows 5 to 18, which is
  // 14. The rows just above and below them belong to draw_more.
  render_text(top_line, text_column, static_cast<int16_t>(y1 + 2),
              static_cast<int16_t>(x2 - 2), static_cast<int16_t>(y2 - 2));
  if (row_colours == nullptr)
    return;
  for (int row = 0; row < visible_rows() && top_index + row <= last; row++)
    highlight_row(text_column, static_cast<int16_t>(y1 + 2 + row),
                  static_cast<int16_t>(x2 - 1), row_colours[top_index + row]);
}

void s_menu::draw_more() {
  int more_column = (x1 + x2) / 2 - 3;
  // With nothing above, the marks are written in colour 0 rather than left out, so that those of
  // an earlier view disappear; the lower marks work the same way.
  console_set_colour(top_line != text ? hilite_colour : 0);
  put_at(x1 + 1, y1 + 1, 24);
  put_at(x2 - 1, y1 + 1, 24);
  console_goto(more_column, y1 + 1);
  console_put_text("*MORE*");
  console_set_colour(top_index + visible_rows() - 1 < last ? hilite_colour : 0);
  put_at(x1 + 1, y2 - 1, 25);
  put_at(x2 - 1, y2 - 1, 25);
  console_goto(more_column, y2 - 1);
  console_put_text("*MORE*");
}

void s_menu::scroll_up(int16_t n) {
  for (int i = 0; i < n; i++) {
    if (top_index == 0)
      return;
    // Back over the "\n" that ends the previous line, then to its start.
    char *p = top_line - 1;
    while (p > text && p[-1] != '\n')
      p--;
    top_line = p;
    top_index--;
  }
}

void s_menu::scroll_down(int16_t n) {
  for (int i = 0; i < n; i++) {
    // The last row never rises above the bottom line, so a list shorter than the window does not
    // scroll at all.
    if (top_index + visible_rows() - 1 >= last)
      return;
    char *p = strchr(top_line, '\n');
    if (p == nullptr)
      return;
    top_line = p + 1;
    top_index++;
  }
}

void s_menu::show_bar(int16_t attribute) {
  // Taking the bar off gives a row its own colour back. The range is checked because current can
  // lie outside the rows, as in an empty list.
  if (attribute == bar_off && row_colours != nullptr && current >= 0 &&
      current <= last)
    attribute = row_colours[current];
  if (top_index <= current && current < top_index + visible_rows()) {
    highlight_row(text_column,
                  static_cast<int16_t>(y1 + 2 + current - top_index),
                  static_cast<int16_t>(x2 - 1), attribute);
    return;
  }
  // The row is out of view: the view starts again from row 0 and goes down until the row is on top
  // or the end of the list is at the bottom. With last 24, 10 visible rows and current 20 it stops
  // at 15, with the bar on the sixth line.
  top_line = text;
  top_index = 0;
  while (top_index != current && top_index + visible_rows() - 1 < last)
    scroll_down(1);
  s_menu::draw_list();
  if (top_index <= current && current < top_index + visible_rows())
    highlight_row(text_column,
                  static_cast<int16_t>(y1 + 2 + current - top_index),
                  static_cast<int16_t>(x2 - 1), bar_on);
}

int16_t s_menu::run(int16_t start) {
  return run_list(*this, start);
}

// The marks take columns x1 + 2 and x1 + 3 and the text starts at x1 + 4, so its lines are cut to
// x2 - x1 - 5: with x1 10 and x2 40, 25 characters in columns 14 to 38.
flag_menu::flag_menu(char *text_, char *marks_, int16_t x1_, int16_t y1_,
                     int16_t x2_, int16_t y2_, int16_t frame, int16_t text_attr,
                     int16_t hilite)
    : s_menu(text_, x1_, y1_, x2_, y2_, frame, text_attr, hilite,
             static_cast<int16_t>(x2_ - x1_ - 5)),
      marks(marks_) {
  text_column = static_cast<int16_t>(x1 + 4);
}

void flag_menu::draw() {
  draw_window();
  draw_list();
}

void flag_menu::draw_list() {
  fill_blank(x1 + 1, y1 + 2, x2 - 1, y2 - 2);
  s_menu::draw_list();
  int16_t saved_colour = text_colour;
  // The marks are drawn by the same render_text, so text_colour is lent to them and put back
  // afterwards.
  text_colour = 10;
  const char *first_mark = marks;
  // An entry is a mark and its "\n"; the step is 1 when the "\n" is absent, so the walk cannot
  // pass the final NUL.
  for (int i = 0; i < top_index && *first_mark != '\0'; i++)
    first_mark += first_mark[1] == '\0' ? 1 : 2;
  render_text(first_mark, static_cast<int16_t>(x1 + 2),
              static_cast<int16_t>(y1 + 2), static_cast<int16_t>(x1 + 3),
              static_cast<int16_t>(y2 - 2));
  text_colour = saved_colour;
}

// The first call may move the view; the redraw then sets the marks beside their rows but wipes the
// bar, which the second call paints again.
void flag_menu::show_bar(int16_t attribute) {
  s_menu::show_bar(attribute);
  draw_list();
  s_menu::show_bar(attribute);
}

void flag_menu::choose_entry() {
  // Walked to, not indexed, so that an entry without a mark changes nothing.
  if (current < 0)
    return;
  // The mark is changed in the caller's own text and not redrawn here, since run returns straight
  // after it.
  char *mark = marks;
  for (int i = 0; i < current && *mark != '\0'; i++)
    mark += mark[1] == '\0' ? 1 : 2;
  if (*mark == '\0')
    return;
  *mark = static_cast<unsigned char>(*mark) == ' '
              ? static_cast<char>(check_mark)
              : ' ';
}

int16_t flag_menu::run(int16_t start) {
  return run_list(*this, start);
}
