// The parts of the list loop that do not depend on the kind of record.
#include "editors/record_list.h"

#include <algorithm>
#include <memory>

namespace list_parts {

void no_free_vnum(util_class &util) {
  util.message_box("\n   No Free Vnum is Left.");
}

int16_t show_rows(const list_window &window, const std::string &rows,
                  int16_t start, int16_t &bar, std::string *searched) {
  // The window cuts its text in place and keeps it while it lives, so the
  // copy is declared first and goes last, also when a key read unwinds.
  std::string text = rows;
  auto list = std::make_unique<s_menu>(
      &text[0], window.x1, 6, window.x2, 20, window.frame_colour, 7,
      window.hilite_colour, window.footer, window.footer_column);
  list->gathers_vnums = window.gathers_vnums;
  list->passes_area_keys = window.passes_area_keys;
  list->searches_rows = window.searches_rows;
  if (searched != nullptr)
    list->searched = *searched;
  list->draw();
  int16_t result = list->run(start);
  bar = list->current;
  if (searched != nullptr)
    *searched = list->searched;
  return result;
}

int32_t show_gathered_rows(const list_window &window, int32_t count,
                           const row_menu::row_text &text_of,
                           const row_menu::row_vnum &vnum_of, int32_t start,
                           int32_t &bar, std::string *searched) {
  auto list = std::make_unique<row_menu>(
      count, text_of, window.x1, 6, window.x2, 20, window.frame_colour, 7,
      window.hilite_colour, window.footer, window.footer_column);
  if (window.gathers_vnums)
    list->vnum_of = vnum_of;
  list->passes_area_keys = window.passes_area_keys;
  list->searches_rows = window.searches_rows;
  if (searched != nullptr)
    list->searched = *searched;
  list->draw();
  int32_t result = list->run(start);
  bar = list->current;
  if (searched != nullptr)
    *searched = list->searched;
  return result;
}

int rows_in(const std::string &rows) {
  if (rows.empty())
    return 0;
  return 1 + static_cast<int>(std::count(rows.begin(), rows.end(), '\n'));
}

} // namespace list_parts
