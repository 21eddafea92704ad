// The mob, object and put reset lists: one row "left -> right" per reset,
// in list order, each part the record its vnum names, in the open area or
// in another file of the world.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "area/records.h"
#include "area/texts.h"
#include "area/world.h"
#include "editors/area_keys.h"
#include "editors/delete_question.h"
#include "editors/record_list.h"
#include "editors/record_lists.h"
#include "editors/reset_editors.h"

namespace {

// The name of the record of each vnum nearest the head of its list, as
// find_mob, find_obj and find_room would give it, without a walk of the
// list per row: one slot per possible vnum, so that the list is walked
// once. The names are read when a row is made.
class name_index {
public:
  template <typename record>
  name_index(const record *head, const char *(*name_of)(const record &))
      : names(slots, nullptr) {
    for (const record *p = head; p != nullptr; p = p->next) {
      const char *&name = names[slot(p->vnum)];
      if (name == nullptr) // the one nearer the head stays
        name = text_or_empty(name_of(*p));
    }
  }
  // The name, or null when no record has the vnum.
  const char *find(int16_t vnum) const { return names[slot(vnum)]; }

private:
  static constexpr size_t slots = 65536;
  static size_t slot(int16_t vnum) { return static_cast<uint16_t>(vnum); }
  std::vector<const char *> names;
};

const char *mobile_name(const mob_class &mobile) {
  return mobile.short_description;
}
const char *object_name(const obj_class &object) {
  return object.short_description;
}
const char *room_name(const room_class &room) {
  return room.title;
}

// A record of another file: its name and its file, or no file.
// The indexes of one visit of a reset list. Its editors only pick
// mobiles, objects and rooms and never change them, so the indexes built
// for the first showing serve every return from an editor; a showing is
// then a walk of the resets alone.
struct visit_indexes {
  std::unique_ptr<name_index> mobiles, objects, rooms;
};
visit_indexes *visit = nullptr;

class reset_list_visit {
public:
  reset_list_visit() { visit = &indexes; }
  ~reset_list_visit() { visit = nullptr; }
  reset_list_visit(const reset_list_visit &) = delete;
  reset_list_visit &operator=(const reset_list_visit &) = delete;

private:
  visit_indexes indexes;
};

template <typename record>
const name_index &index_of(std::unique_ptr<name_index> &slot,
                           const record *head,
                           const char *(*name_of)(const record &)) {
  if (!slot)
    slot = std::make_unique<name_index>(head, name_of);
  return *slot;
}

struct world_name {
  const char *name = nullptr;
  const world_area *file = nullptr;
};
using world_record_of = world_name (*)(int16_t vnum);

world_name world_mobile_name(int16_t vnum) {
  world_record<mob_class> found = world_mobile(vnum);
  if (found.found == nullptr)
    return {};
  return {found.found->short_description, found.file};
}
world_name world_object_name(int16_t vnum) {
  world_record<obj_class> found = world_object(vnum);
  if (found.found == nullptr)
    return {};
  return {found.found->short_description, found.file};
}
world_name world_room_name(int16_t vnum) {
  world_record<room_class> found = world_room(vnum);
  if (found.found == nullptr)
    return {};
  return {found.found->title, found.file};
}

// The lists' windows keep 56 characters of a row; each side of the arrow
// gets half of them for a record of another file, whose label must show.
const int part_width = (56 - 4) / 2;

// "(None)", "#%i: " and the name, "#%i: (Unknown)", or the name and file
// of a record of another file.
template <world_record_of lookup>
void append_part(std::string &text, const name_index &index, int16_t vnum) {
  if (vnum <= 0) {
    text += "(None)";
    return;
  }
  char number[16];
  char *end = std::to_chars(number, number + sizeof number, vnum).ptr;
  text.push_back('#');
  text.append(number, end);
  text.append(": ");
  const char *name = index.find(vnum);
  if (name != nullptr) {
    // A line break in a name would split its row in two.
    for (const char *c = name; *c != '\0'; c++)
      text.push_back(line_break_as_blank(*c));
    return;
  }
  world_name other = lookup(vnum);
  if (other.file == nullptr) {
    text += "(Unknown)";
    return;
  }
  int width = part_width - static_cast<int>(end - number) - 3;
  text += name_with_file(other.name, *other.file,
                         static_cast<size_t>(width > 0 ? width : 0));
}

template <world_record_of left_lookup, world_record_of right_lookup>
void append_row(std::string &text, const name_index &left, int16_t left_vnum,
                const name_index &right, int16_t right_vnum) {
  append_part<left_lookup>(text, left, left_vnum);
  text += " -> ";
  append_part<right_lookup>(text, right, right_vnum);
}

// The rows of the list being shown: its resets in list order, noted once
// a showing; each row is made when the window asks for it.
std::vector<reset_class *> shown_resets;

int32_t gather_resets(reset_class *list, bool only_m) {
  shown_resets.clear();
  for (reset_class *p = list; p != nullptr; p = p->next)
    if (!only_m || p->command == 'M')
      shown_resets.push_back(p);
  return static_cast<int32_t>(shown_resets.size());
}

int32_t shown_reset_vnum(area_class &, int32_t row) {
  const reset_class *reset = shown_resets[static_cast<size_t>(row)];
  return reset->arg1 > 0 ? reset->arg1 : -1;
}

visit_indexes &indexes_of_showing(visit_indexes &fresh) {
  return visit != nullptr ? *visit : fresh;
}

void mob_reset_row(const reset_class &reset, visit_indexes &built,
                   std::string &text) {
  const name_index &mobiles = index_of(built.mobiles, mob_list, mobile_name);
  const name_index &rooms = index_of(built.rooms, room_list, room_name);
  append_row<world_mobile_name, world_room_name>(text, mobiles, reset.arg1,
                                                 rooms, reset.arg3);
}

void object_reset_row(const reset_class &reset, visit_indexes &built,
                      std::string &text) {
  const name_index &objects = index_of(built.objects, obj_list, object_name);
  const name_index &rooms = index_of(built.rooms, room_list, room_name);
  append_row<world_object_name, world_room_name>(text, objects, reset.arg1,
                                                 rooms, reset.arg3);
}

void put_reset_row(const reset_class &reset, visit_indexes &built,
                   std::string &text) {
  const name_index &objects = index_of(built.objects, obj_list, object_name);
  append_row<world_object_name, world_object_name>(text, objects, reset.arg1,
                                                   objects, reset.arg3);
}

// Every row of a list, one a line, as the windows show them.
void all_rows(const reset_class *list, bool only_m,
              void (*row)(const reset_class &, visit_indexes &, std::string &),
              std::string &text) {
  visit_indexes fresh;
  visit_indexes &built = indexes_of_showing(fresh);
  bool first = text.empty();
  for (const reset_class *p = list; p != nullptr; p = p->next) {
    if (only_m && p->command != 'M')
      continue;
    if (!first)
      text.push_back('\n');
    first = false;
    row(*p, built, text);
  }
}

template <void (*row)(const reset_class &, visit_indexes &, std::string &)>
void shown_row_text(area_class &, int32_t at, std::string &text) {
  visit_indexes fresh;
  row(*shown_resets[static_cast<size_t>(at)], indexes_of_showing(fresh), text);
}

int count_resets(const reset_class *list, bool only_m) {
  int count = 0;
  for (const reset_class *p = list; p != nullptr; p = p->next)
    if (!only_m || p->command == 'M')
      count++;
  return count;
}

// The reset of a row of the showing, or, without one, walked to.
reset_class *reset_at(reset_class *list, int32_t row, bool only_m) {
  if (row >= 0 && static_cast<size_t>(row) < shown_resets.size())
    return shown_resets[static_cast<size_t>(row)];
  for (reset_class *p = list; p != nullptr; p = p->next) {
    if (only_m && p->command != 'M')
      continue;
    if (row-- == 0)
      return p;
  }
  return nullptr;
}

// A reset is named in its changes by the record it places, as its row
// shows it first.
void placed_in_change(const reset_class &reset, std::string &label) {
  if (reset.arg1 > 0)
    label += " #" + std::to_string(reset.arg1);
}

// The indexes of the names are those of the area before the key: an undo
// or redo, or an edit from the findings, may have changed any record.
void reset_list_area_key(area_class &area, int16_t key) {
  act_on_area_key(area, key);
  if (visit != nullptr)
    *visit = visit_indexes();
}

// Mob resets: only the 'M' resets show; their group goes with them.

int32_t gather_mob_resets(area_class &) {
  return gather_resets(mob_resets, true);
}
int mob_reset_count(area_class &) {
  return count_resets(mob_resets, true);
}
reset_class *mob_reset_at(area_class &, int32_t row) {
  return reset_at(mob_resets, row, true);
}
reset_class *create_mob_reset(area_class &) {
  return append_reset('M');
}
int16_t edit_mob_reset(area_class &, reset_class &m_reset) {
  return mob_reset_editor(m_reset);
}
bool confirm_mob_reset_delete(area_class &area, const reset_class &m_reset) {
  return ask_delete_mob_reset(area, m_reset);
}
void destroy_mob_reset(area_class &, reset_class *m_reset) {
  delete_mob_reset_group(m_reset);
}

// The reset lists are shown in list order and have no copy.
list_rules<reset_class, area_class> mob_reset_rules() {
  list_rules<reset_class, area_class> rules;
  rules.window = {11, 70, 1, 9, "Press 'C' to Create a Mob Reset", 25};
  rules.window.gathers_vnums = true;
  rules.window.searches_rows = true;
  rules.window.passes_area_keys = true;
  rules.area_key = act_on_area_key;
  rules.gather_rows = gather_mob_resets;
  rules.row_text = shown_row_text<mob_reset_row>;
  rules.row_vnum = shown_reset_vnum;
  rules.row_count = mob_reset_count;
  rules.at_row = mob_reset_at;
  rules.create = create_mob_reset;
  rules.edit = edit_mob_reset;
  rules.confirm_delete = confirm_mob_reset_delete;
  rules.destroy = destroy_mob_reset;
  rules.area_key = reset_list_area_key;
  rules.change_kind = "Mob Reset";
  rules.name_in_change = placed_in_change;
  return rules;
}

// Object resets: the editor's '*' is the decision.

int32_t gather_object_resets(area_class &) {
  return gather_resets(obj_resets, false);
}
int object_reset_count(area_class &) {
  return count_resets(obj_resets, false);
}
reset_class *object_reset_at(area_class &, int32_t row) {
  return reset_at(obj_resets, row, false);
}
reset_class *create_object_reset(area_class &) {
  return append_reset('O');
}
int16_t edit_object_reset(area_class &, reset_class &reset) {
  return object_reset_editor(reset);
}
void destroy_reset(area_class &, reset_class *reset) {
  delete reset;
}

list_rules<reset_class, area_class> object_reset_rules() {
  list_rules<reset_class, area_class> rules;
  rules.window = {11, 70, 1, 9, "Press 'C' to Create an Object Reset", 23};
  rules.window.gathers_vnums = true;
  rules.window.searches_rows = true;
  rules.window.passes_area_keys = true;
  rules.area_key = act_on_area_key;
  rules.gather_rows = gather_object_resets;
  rules.row_text = shown_row_text<object_reset_row>;
  rules.row_vnum = shown_reset_vnum;
  rules.row_count = object_reset_count;
  rules.at_row = object_reset_at;
  rules.create = create_object_reset;
  rules.edit = edit_object_reset;
  rules.destroy = destroy_reset;
  rules.area_key = reset_list_area_key;
  rules.change_kind = "Object Reset";
  rules.name_in_change = placed_in_change;
  return rules;
}

// Put resets: an object into a container.

int32_t gather_put_resets(area_class &) {
  return gather_resets(put_resets, false);
}
int put_reset_count(area_class &) {
  return count_resets(put_resets, false);
}
reset_class *put_reset_at(area_class &, int32_t row) {
  return reset_at(put_resets, row, false);
}
reset_class *create_put_reset(area_class &) {
  return append_reset('P');
}
int16_t edit_put_reset(area_class &, reset_class &reset) {
  return put_reset_editor(reset);
}

list_rules<reset_class, area_class> put_reset_rules() {
  list_rules<reset_class, area_class> rules;
  rules.window = {11, 70, 1, 9, "Press 'C' to Create a Put Reset", 25};
  rules.window.gathers_vnums = true;
  rules.window.searches_rows = true;
  rules.window.passes_area_keys = true;
  rules.area_key = act_on_area_key;
  rules.gather_rows = gather_put_resets;
  rules.row_text = shown_row_text<put_reset_row>;
  rules.row_vnum = shown_reset_vnum;
  rules.row_count = put_reset_count;
  rules.at_row = put_reset_at;
  rules.create = create_put_reset;
  rules.edit = edit_put_reset;
  rules.destroy = destroy_reset;
  rules.area_key = reset_list_area_key;
  rules.change_kind = "Put Reset";
  rules.name_in_change = placed_in_change;
  return rules;
}

} // namespace

void mob_reset_list_text(std::string &text) {
  all_rows(mob_resets, true, mob_reset_row, text);
}

void object_reset_list_text(std::string &text) {
  all_rows(obj_resets, false, object_reset_row, text);
}

void put_reset_list_text(std::string &text) {
  all_rows(put_resets, false, put_reset_row, text);
}

// The rows noted for a visit go with it.
class shown_rows_visit {
public:
  shown_rows_visit() = default;
  ~shown_rows_visit() { std::vector<reset_class *>().swap(shown_resets); }
  shown_rows_visit(const shown_rows_visit &) = delete;
  shown_rows_visit &operator=(const shown_rows_visit &) = delete;
};

void mob_reset_list_screen(area_class &area) {
  reset_list_visit names;
  shown_rows_visit rows;
  run_record_list(area, mob_reset_rules());
}
void object_reset_list_screen(area_class &area) {
  reset_list_visit names;
  shown_rows_visit rows;
  run_record_list(area, object_reset_rules());
}
void put_reset_list_screen(area_class &area) {
  reset_list_visit names;
  shown_rows_visit rows;
  run_record_list(area, put_reset_rules());
}

bool edit_listed_reset(area_class &area, reset_class &reset) {
  reset_list_visit names;
  switch (reset.command) {
  case 'M':
    return edit_as_listed(area, mob_reset_rules(), reset);
  case 'O':
    return edit_as_listed(area, object_reset_rules(), reset);
  case 'P':
    return edit_as_listed(area, put_reset_rules(), reset);
  default:
    return false;
  }
}
