// The rows of the findings list. With an area open the builder's findings
// stand apart: the errors of the other files first (they stop the server
// whatever the builder does), then a heading and the open area's findings,
// then a heading and the other files' warnings; what could not be checked
// ends the list.
#ifndef AREAFORGE_FINDINGS_ROWS_H
#define AREAFORGE_FINDINGS_ROWS_H

#include <cstdint>
#include <string>
#include <vector>

#include "area/world_check.h"

// Which findings are the open area's: those of its file, by the file they
// name (area.lst's count as the world's). No open area: none.
class open_area_findings {
public:
  // open_file_name null: no area open.
  open_area_findings(const world_check_result &result,
                     const char *open_file_name);
  bool any_area() const { return open; }
  bool holds(const check_finding &finding);

private:
  const world_check_result &result;
  bool open;
  std::string name;
  std::vector<int8_t> judged; // by the finding's file: -1 not yet
};

struct finding_counts {
  int errors = 0;   // the open area's
  int warnings = 0; // the open area's
  int other_errors = 0;
  int other_warnings = 0;
};
finding_counts count_findings(const world_check_result &result,
                              const char *open_file_name);

// "NEWTOWN.ARE: 2 errors, 1 warning", "Other files: 294 warnings".
std::string area_heading(const char *file_name, const finding_counts &counts);
std::string other_files_heading(const finding_counts &counts);

struct findings_row {
  // Its finding among the check's; heading_row or note_row for the others.
  int32_t finding;
  std::string text; // a heading's or a note's; a finding's is made when asked
  unsigned char colour;
  bool is_heading() const { return finding == heading_row; }
  static const int32_t heading_row = -1;
  static const int32_t note_row = -2;
};

// The rows in their order; area_only keeps the open area's heading and
// findings (and the notes). With no area open: every finding as the check
// orders them, then the notes.
std::vector<findings_row> findings_rows(const world_check_result &result,
                                        const char *open_file_name,
                                        bool area_only);
// A row's whole text: its finding's line, its heading or its note.
std::string findings_row_text(const world_check_result &result,
                              const findings_row &row);

#endif
