// The findings list: the world check's errors and warnings, one a row in
// its kind's colour, and Enter on a finding of the open area opens the
// editor of the record it is about.
#include "editors/findings_list.h"

#include <string>
#include <vector>

#include "area/records.h"
#include "area/undo_history.h"
#include "console/memory_return.h"
#include "editors/finding_view.h"
#include "editors/findings_window.h"
#include "editors/record_lists.h"
#include "editors/shop_list.h"

namespace {

world_check_result kept_check;
bool have_check = false;
bool kept_as_saved = false; // the area was in the state of its file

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

} // namespace

const world_check_result &run_world_check(area_class &area) {
  kept_check = area.is_open() ? check_open_area(area) : check_folder_world();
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
                            const check_finding &finding) {
  if (area.is_open() && finding.record >= 0)
    return "";
  if (finding.line > 0)
    return "\n   That is in " + finding_file(kept_check, finding) +
           ",\n   Line #" + std::to_string(finding.line) + ".";
  return "\n   No Record to Open.";
}

namespace {

void run_findings_list(area_class &area) {
  util_class util;
  run_world_check(area);
  findings_list_state state;
  for (;;) {
    int32_t chosen;
    {
      findings_window window(kept_check,
                             area.is_open() ? area.file_name : nullptr, state);
      for (;;) {
        chosen = window.run();
        state = window.state();
        if (chosen == -1)
          return;
        if (chosen < 0) {
          util.message_box("\n   No Record to Open.");
          continue;
        }
        const check_finding &finding = kept_check.findings[chosen];
        std::string why = nothing_to_open(area, finding);
        if (why.empty())
          break;
        // Another file's: looked at, never changed.
        if (!show_finding_read_only(kept_check, finding))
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
    // The check the finding belongs to stays for the comparison below.
    world_check_result before = std::move(kept_check);
    run_world_check(area);
    // The same finding when it is still there, else the one that took its
    // place.
    state.finding = -1;
    for (size_t i = 0; i < kept_check.findings.size(); i++)
      if (same_finding(kept_check, kept_check.findings[i], before, finding)) {
        state.finding = static_cast<int32_t>(i);
        break;
      }
  }
}

} // namespace

void findings_list_screen(area_class &area) {
  run_findings_list(area);
  give_memory_back();
}
