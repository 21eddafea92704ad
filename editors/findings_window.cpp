#include "editors/findings_window.h"

#include <algorithm>

#include "console/console.h"
#include "ui/s_menu.h"
#include "ui/util_class.h"

namespace {

// The window's geometry: a list window over rows 2 to 19 whose bottom edge
// is the top of the footer box, rows 20 to 22 inside it.
const int left = 1, right = 80, top_edge = 2, bottom_edge = 23;
const int upper_more_row = 3, first_row = 4, last_row = 17;
const int lower_more_row = 18, box_row = 19;
const int text_rows[2] = {20, 21};
const int count_row = 22;
const int text_column = 3, text_width = 76; // to column 78; the bar to 79
const int visible = last_row - first_row + 1;
const size_t sideways_step = 20;

const unsigned char frame_colour = 3, text_colour = 7, hilite_colour = 11;
const unsigned char bar_colour = 15, more_hidden = 0;

void put_at(int column, int row, unsigned char c, unsigned char colour) {
  screen_cell cell = {c, colour};
  console_write_cells(column, row, column, row, &cell);
}

// Columns 2 to 79 of a row: the text from column 3 in its colour, which
// also covers column 79 (the bar's last).
void put_inside(int row, const std::string &text, unsigned char colour) {
  screen_cell cells[right - left - 1];
  for (int i = 0; i < right - left - 1; i++)
    cells[i] = screen_cell{' ', i == 0 ? text_colour : colour};
  for (size_t i = 0; i < text.size() && i < static_cast<size_t>(text_width);
       i++)
    cells[i + 1].character = static_cast<unsigned char>(text[i]);
  console_write_cells(left + 1, row, right - 1, row, cells);
}

// The text in rows of at most width characters, broken after a blank
// where one stands in the row, else inside the word.
std::vector<std::string> wrapped(const std::string &text, size_t width,
                                 size_t rows) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size() && out.size() < rows) {
    size_t end = at + width;
    if (end >= text.size()) {
      out.push_back(text.substr(at));
      return out;
    }
    size_t blank = text.rfind(' ', end);
    size_t cut = blank != std::string::npos && blank > at ? blank + 1 : end;
    // The last row says that the text goes on.
    if (out.size() + 1 == rows) {
      out.push_back(text.substr(at, width - 3) + "...");
      return out;
    }
    out.push_back(text.substr(at, cut - at));
    at = cut;
  }
  return out;
}

unsigned char folded(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Whether the text holds the wanted one, without regard to the case of
// the letters A to Z.
bool holds_folded(const std::string &text, const std::string &wanted) {
  size_t n = wanted.size();
  for (size_t at = 0; at + n <= text.size(); at++) {
    size_t i = 0;
    while (i < n && folded(text[at + i]) == folded(wanted[i]))
      i++;
    if (i == n)
      return true;
  }
  return false;
}

} // namespace

findings_window::findings_window(const world_check_result &result_,
                                 const char *open_file_name_,
                                 const findings_list_state &state)
    : result(result_), open_file_name(open_file_name_),
      area_only(state.area_only && open_file_name_ != nullptr),
      searched(state.searched),
      frame(nullptr, left, top_edge, right, bottom_edge, frame_colour,
            text_colour, hilite_colour) {
  build_rows();
  place_bar(state.finding, state.place);
  draw();
}

void findings_window::build_rows() {
  rows = findings_rows(result, open_file_name, area_only);
}

bool findings_window::takes_bar(int32_t row) const {
  return row >= 0 && static_cast<size_t>(row) < rows.size() &&
         !rows[row].is_heading();
}

void findings_window::place_bar(int32_t finding, size_t place) {
  bar = -1;
  for (size_t i = 0; i < rows.size() && bar < 0 && finding >= 0; i++)
    if (rows[i].finding == finding)
      bar = static_cast<int32_t>(i);
  // Gone, or not shown: at the same place among the rows the bar takes,
  // or on the last of them.
  size_t counted = 0;
  for (size_t i = 0; i < rows.size() && finding < 0; i++) {
    if (rows[i].is_heading())
      continue;
    bar = static_cast<int32_t>(i);
    if (counted++ == place)
      break;
  }
  if (bar < 0 && finding >= 0) {
    place_bar(-1, place);
    return;
  }
  top = 0;
  if (bar >= 0)
    move_to(bar, true);
}

// The bar to the row, the view following as far as it must; the headings
// next to the row, above it going up and below it going down, come into
// view with it.
void findings_window::move_to(int32_t row, bool upward) {
  bar = row;
  if (bar < top)
    top = bar;
  if (bar >= top + visible)
    top = bar - visible + 1;
  int32_t heading = bar;
  if (upward) {
    while (heading > 0 && rows[heading - 1].is_heading())
      heading--;
    if (heading < top && bar - heading < visible)
      top = heading;
  } else {
    while (static_cast<size_t>(heading + 1) < rows.size() &&
           rows[heading + 1].is_heading())
      heading++;
    if (heading >= top + visible && heading - bar < visible)
      top = heading - visible + 1;
  }
}

// PgUp and PgDn: as far as the rows go, then to the nearest row that takes
// the bar, the way the page went first.
void findings_window::move_by(int32_t by) {
  int32_t count = static_cast<int32_t>(rows.size());
  int32_t most_top = std::max<int32_t>(0, count - visible);
  top = std::min(most_top, std::max<int32_t>(0, top + by));
  int32_t target = std::min(count - 1, std::max<int32_t>(0, bar + by));
  int32_t step = by > 0 ? 1 : -1;
  for (int32_t pass = 0; pass < 2; pass++, step = -step)
    for (int32_t row = target; row >= 0 && row < count; row += step)
      if (takes_bar(row)) {
        move_to(row, by < 0);
        return;
      }
}

std::string findings_window::row_text(size_t row) const {
  return findings_row_text(result, rows[row]);
}

// The rows after the bar, then from the first up to the bar itself; each
// text is made as the search reaches it.
void findings_window::search_next() {
  int32_t count = static_cast<int32_t>(rows.size());
  int32_t row = -1;
  for (int32_t step = 1; step <= count && row < 0 && !searched.empty();
       step++) {
    int32_t at = ((bar < 0 ? -1 : bar) + step) % count;
    if (!rows[at].is_heading() && holds_folded(row_text(at), searched))
      row = at;
  }
  if (row < 0) {
    util_class().message_box("\n   Not Found.");
    return;
  }
  move_to(row, row < bar);
}

// Made once a list, at the first Right: every text is wanted then.
size_t findings_window::widest_row() {
  if (widest >= 0)
    return static_cast<size_t>(widest);
  size_t found = 0;
  for (size_t row = 0; row < rows.size(); row++)
    found = std::max(found, row_text(row).size());
  widest = static_cast<int64_t>(found);
  return found;
}

void findings_window::draw() {
  frame.draw_frame();
  put_at(left, box_row, 204, frame_colour);
  put_at(right, box_row, 185, frame_colour);
  for (int column = left + 1; column < right; column++)
    put_at(column, box_row, 205, frame_colour);
  put_inside(upper_more_row, "", text_colour);
  put_inside(lower_more_row, "", text_colour);
  draw_rows();
  draw_footer();
}

void findings_window::draw_rows() {
  for (int i = 0; i < visible; i++) {
    size_t row = static_cast<size_t>(top + i);
    if (row >= rows.size()) {
      put_inside(first_row + i, "", text_colour);
      continue;
    }
    std::string text = row_text(row);
    put_inside(
        first_row + i, sideways < text.size() ? text.substr(sideways) : "",
        static_cast<int32_t>(row) == bar ? bar_colour : rows[row].colour);
  }
  // The indicators of rows hidden above and below.
  int more_column = (left + right) / 2 - 3;
  auto indicator = [&](int row, unsigned char arrow, bool lit) {
    unsigned char colour = lit ? hilite_colour : more_hidden;
    put_at(left + 1, row, arrow, colour);
    put_at(right - 1, row, arrow, colour);
    for (int i = 0; i < 6; i++)
      put_at(more_column + i, row, static_cast<unsigned char>("*MORE*"[i]),
             colour);
  };
  indicator(upper_more_row, 24, top > 0);
  indicator(lower_more_row, 25,
            static_cast<size_t>(top + visible) < rows.size());
}

void findings_window::draw_footer() {
  std::vector<std::string> lines;
  unsigned char colour = text_colour;
  if (bar >= 0) {
    lines = wrapped(row_text(static_cast<size_t>(bar)), text_width, 2);
    colour = rows[bar].colour;
  }
  for (int i = 0; i < 2; i++)
    put_inside(text_rows[i], i < static_cast<int>(lines.size()) ? lines[i] : "",
               colour);
  std::string shown;
  if (open_file_name != nullptr)
    shown = area_only ? "This area only (A: all files)"
                      : "All files (A: this area only)";
  std::string counts = check_summary(result);
  size_t room = text_width - shown.size() - (shown.empty() ? 0 : 2);
  if (counts.size() > room)
    counts.resize(room);
  put_inside(count_row, counts, hilite_colour);
  for (size_t i = 0; i < shown.size(); i++)
    put_at(static_cast<int>(text_column + text_width - shown.size() + i),
           count_row, static_cast<unsigned char>(shown[i]), text_colour);
}

int32_t findings_window::run() {
  for (;;) {
    draw_rows();
    draw_footer();
    int key = console_get_key();
    if (key == key_escape)
      return -1;
    if (key == key_enter) {
      if (bar >= 0)
        return rows[bar].finding;
      continue;
    }
    if ((key == 'A' || key == 'a') && open_file_name != nullptr) {
      int32_t finding = bar >= 0 ? rows[bar].finding : -1;
      area_only = !area_only;
      build_rows();
      widest = -1;
      place_bar(finding >= 0 ? finding : -1, 0);
      continue;
    }
    if (key == '/' || ((key == 'n' || key == 'N') && !searched.empty())) {
      if (key != '/' || ask_list_search(searched, text_width))
        search_next();
      continue;
    }
    if (key != 0)
      continue; // 'C' and every other key the list has no use for
    int scan = console_get_key();
    int32_t count = static_cast<int32_t>(rows.size());
    if (scan == key_up || scan == key_down) {
      int32_t step = scan == key_up ? -1 : 1;
      int32_t row = bar + step;
      while (row >= 0 && row < count && !takes_bar(row))
        row += step;
      if (bar >= 0 && row >= 0 && row < count)
        move_to(row, step < 0);
      else if (bar < 0 && (step > 0 ? top + visible < count : top > 0))
        top += step; // no row takes the bar: the view moves
    } else if ((scan == key_page_up || scan == key_page_down) && bar >= 0) {
      move_by(scan == key_page_up ? -visible : visible);
    } else if ((scan == key_home || scan == key_end) && bar >= 0) {
      int32_t row = scan == key_home ? 0 : count - 1;
      int32_t step = scan == key_home ? 1 : -1;
      while (!takes_bar(row))
        row += step;
      top = scan == key_home ? 0 : std::max<int32_t>(0, count - visible);
      move_to(row, scan == key_home);
    } else if (scan == key_right) {
      if (widest_row() > sideways + text_width)
        sideways += sideways_step;
    } else if (scan == key_left) {
      if (sideways >= sideways_step)
        sideways -= sideways_step;
    }
  }
}

findings_list_state findings_window::state() const {
  findings_list_state kept;
  kept.area_only = area_only;
  kept.searched = searched;
  kept.finding = bar >= 0 ? rows[bar].finding : -1;
  for (int32_t i = 0; i < bar; i++)
    if (!rows[i].is_heading())
      kept.place++;
  return kept;
}
