// The findings list's window over rows 2 to 23: the rows of the check
// (rows 4 to 17), and a footer box under them with the whole text of the
// finding under the bar in its colour (rows 20 and 21) and the count line
// (row 22). The bar skips the headings; 'A' shows the open area's findings
// only, or all again; "/" and n/N search the whole texts; Left and Right
// move the rows sideways.
#ifndef AREAFORGE_FINDINGS_WINDOW_H
#define AREAFORGE_FINDINGS_WINDOW_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "area/world_check.h"
#include "editors/findings_rows.h"
#include "ui/textwin.h"

// What the list keeps while it is shown again after an editor.
struct findings_list_state {
  bool area_only = false;
  int32_t finding = -1; // the finding under the bar; -1 none
  // The bar's place counted in the rows it can take, for when that
  // finding is gone.
  size_t place = 0;
  std::string searched;
};

class findings_window {
public:
  // The bar on state's finding when it is shown, else at state's place.
  findings_window(const world_check_result &result, const char *open_file_name,
                  const findings_list_state &state);
  findings_window(const findings_window &) = delete;
  findings_window &operator=(const findings_window &) = delete;

  // Until Esc (-1) or Enter on a row the bar can take: its finding, or
  // findings_row::note_row for a note. The window stays up.
  int32_t run();
  // The state to show the list again with.
  findings_list_state state() const;

private:
  void build_rows();
  void place_bar(int32_t finding, size_t place);
  bool takes_bar(int32_t row) const;
  void move_to(int32_t row, bool upward);
  void move_by(int32_t rows);
  void search_next();
  void draw();
  void draw_rows();
  void draw_footer();
  size_t widest_row();
  std::string row_text(size_t row) const;

  const world_check_result &result;
  const char *open_file_name;
  bool area_only;
  std::string searched;
  std::vector<findings_row> rows;
  int32_t bar = -1; // a row index; -1 when no row takes it
  int32_t top = 0;
  size_t sideways = 0;
  int64_t widest = -1; // the widest row's length, once asked
  textwin frame;
};

#endif
