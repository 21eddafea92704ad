// The findings list: the world check's errors and warnings, one a row in
// its kind's colour, and Enter on a finding of the open area opens the
// editor of the record it is about.
#include "editors/findings_list.h"

#include <memory>
#include <string>
#include <vector>

#include "area/records.h"
#include "area/undo_history.h"
#include "editors/record_lists.h"
#include "editors/shop_list.h"
#include "ui/s_menu.h"

namespace {

const unsigned char error_colour = 12;
const unsigned char warning_colour = 14;
const unsigned char note_colour = 7;

world_check_result kept_check;
bool have_check = false;
bool kept_as_saved = false; // the area was in the state of its file

// The rows and their colours: the findings, then what could not be
// checked.
struct findings_rows {
  std::string text;
  std::vector<unsigned char> colours;
};

findings_rows rows_of(const world_check_result &result) {
  findings_rows rows;
  auto add = [&](const std::string &line, unsigned char colour) {
    if (!rows.colours.empty())
      rows.text.push_back('\n');
    rows.text += line;
    rows.colours.push_back(colour);
  };
  for (const check_finding &finding : result.findings)
    add(finding_line(finding), finding.error ? error_colour : warning_colour);
  for (const std::string &note : result.notes)
    add(note, note_colour);
  return rows;
}

// The list of the check, up while it lives; messages about a finding
// show over it.
class findings_window {
public:
  explicit findings_window(const world_check_result &result)
      : rows(rows_of(result)), footer(" " + check_summary(result)) {
    // Rows 2 to 19 for the findings, the footer box below to row 21.
    list = std::make_unique<s_menu>(&rows.text[0], 1, 2, 80, 19, 3, 7, 11,
                                    footer.c_str(), 2);
    list->row_colours = rows.colours.data();
    list->draw();
  }
  int16_t run(int16_t start) { return list->run(start); }

private:
  findings_rows rows;
  std::string footer;
  std::unique_ptr<s_menu> list;
};

// The 'M' reset whose group holds an 'E' or 'G' reset.
reset_class *group_leader(const reset_class *member) {
  reset_class *leader = nullptr;
  for (reset_class *p = mob_resets; p != nullptr; p = p->next) {
    if (p->command == 'M')
      leader = p;
    if (p == member)
      return leader;
  }
  return nullptr;
}

// Opens what the finding of the open area is about; false when it names
// no record that is there to edit.
bool open_record(area_class &area, const check_finding &finding) {
  if (finding.room != nullptr) {
    edit_listed_room(area, *finding.room, finding.direction);
    return true;
  }
  if (finding.mobile != nullptr) {
    edit_listed_mobile(area, *finding.mobile);
    return true;
  }
  if (finding.object != nullptr) {
    edit_listed_object(area, *finding.object);
    return true;
  }
  if (finding.reset != nullptr) {
    reset_class &reset = *finding.reset;
    if (reset.command == 'D' || reset.command == 'R') {
      room_class *room = find_room(reset.arg1);
      if (room == nullptr)
        return false;
      int16_t direction =
          reset.command == 'D' && reset.arg2 >= 0 && reset.arg2 < 6 ? reset.arg2
                                                                    : -1;
      edit_listed_room(area, *room, direction);
      return true;
    }
    if (reset.command == 'E' || reset.command == 'G') {
      reset_class *leader = group_leader(&reset);
      if (leader == nullptr)
        return false;
      edit_listed_reset(area, *leader);
      return true;
    }
    edit_listed_reset(area, reset);
    return true;
  }
  if (finding.keeper != 0) {
    if (finding.about_shop)
      return edit_listed_shop(area, finding.keeper);
    // A special function line: its mobile.
    mob_class *mobile = find_mob(finding.keeper);
    if (mobile == nullptr)
      return false;
    edit_listed_mobile(area, *mobile);
    return true;
  }
  return false;
}

bool same_finding(const check_finding &a, const check_finding &b) {
  return a.file == b.file && a.line == b.line && a.record == b.record &&
         a.message == b.message && a.error == b.error;
}

} // namespace

const world_check_result &run_world_check(const area_class &area) {
  kept_check =
      area.is_open() ? check_open_area(area.file_name) : check_folder_world();
  have_check = true;
  kept_as_saved = area.is_open() && area_as_saved();
  return kept_check;
}

const world_check_result *last_world_check() {
  return have_check ? &kept_check : nullptr;
}

bool last_check_as_saved() {
  return have_check && kept_as_saved;
}

void forget_world_check() {
  kept_check = world_check_result();
  have_check = false;
  kept_as_saved = false;
}

// Why the finding opens nothing, or "" when it names a record of the
// open area.
std::string nothing_to_open(const area_class &area,
                            const world_check_result &result, int16_t row) {
  if (static_cast<size_t>(row) >= result.findings.size())
    return "\n   No Record to Open.";
  const check_finding &finding = result.findings[row];
  if (area.is_open() && !finding.record.empty())
    return "";
  if (finding.line > 0)
    return "\n   That is in " + finding.file + ",\n   Line #" +
           std::to_string(finding.line) + ".";
  return "\n   No Record to Open.";
}

void findings_list_screen(area_class &area) {
  util_class util;
  run_world_check(area);
  int16_t bar = 0;
  for (;;) {
    int16_t chosen;
    {
      findings_window window(kept_check);
      for (;;) {
        chosen = window.run(bar);
        if (chosen < 0)
          return;
        bar = chosen;
        std::string why = nothing_to_open(area, kept_check, chosen);
        if (why.empty())
          break;
        util.message_box(why.c_str());
      }
    }
    check_finding finding = kept_check.findings[chosen];
    util.clear_screen();
    bool opened = open_record(area, finding);
    util.clear_screen();
    if (!opened) {
      util.message_box("\n   No Record to Open.");
      continue;
    }
    run_world_check(area);
    // The same finding when it is still there, else the one that took its
    // place.
    size_t count = kept_check.findings.size() + kept_check.notes.size();
    bar = static_cast<int16_t>(
        count == 0
            ? 0
            : (static_cast<size_t>(chosen) < count ? chosen : count - 1));
    for (size_t i = 0; i < kept_check.findings.size(); i++)
      if (same_finding(kept_check.findings[i], finding)) {
        bar = static_cast<int16_t>(i);
        break;
      }
  }
}
