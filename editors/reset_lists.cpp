// The mob, object and put reset lists: one row "left -> right" per reset,
// in list order, each part the record its vnum names.
#include <cstdio>
#include <vector>

#include "area/records.h"
#include "editors/delete_question.h"
#include "editors/record_list.h"
#include "editors/record_lists.h"
#include "editors/reset_editors.h"

namespace {

// The record of each vnum nearest the head of its list, as find_mob,
// find_obj and find_room give it, without a walk of the list per row.
template <typename record> class vnum_index {
public:
  explicit vnum_index(const record *head) : slots(65536, nullptr) {
    for (const record *p = head; p != nullptr; p = p->next) {
      const record *&slot = slots[slot_of(p->vnum)];
      if (slot == nullptr)
        slot = p;
    }
  }
  const record *find(int16_t vnum) const { return slots[slot_of(vnum)]; }

private:
  static size_t slot_of(int16_t vnum) {
    return static_cast<size_t>(static_cast<int>(vnum) + 32768);
  }
  std::vector<const record *> slots;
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

// "(None)", "#%i: " and the name, or "#%i: (Unknown)".
template <typename record>
void append_part(std::string &text, const vnum_index<record> &index,
                 int16_t vnum, const char *(*name_of)(const record &)) {
  if (vnum <= 0) {
    text += "(None)";
    return;
  }
  char number[16];
  snprintf(number, sizeof number, "#%i: ", vnum);
  text += number;
  const record *found = index.find(vnum);
  if (found == nullptr) {
    text += "(Unknown)";
    return;
  }
  // A line break in a name would split its row in two.
  for (const char *p = text_or_empty(name_of(*found)); *p != '\0'; p++)
    text.push_back(*p == '\n' || *p == '\r' ? ' ' : *p);
}

template <typename left_record, typename right_record>
void append_row(std::string &text, const vnum_index<left_record> &left,
                int16_t left_vnum,
                const char *(*left_name)(const left_record &),
                const vnum_index<right_record> &right, int16_t right_vnum,
                const char *(*right_name)(const right_record &)) {
  if (!text.empty())
    text.push_back('\n');
  append_part(text, left, left_vnum, left_name);
  text += " -> ";
  append_part(text, right, right_vnum, right_name);
}

int count_resets(const reset_class *list, bool only_m) {
  int count = 0;
  for (const reset_class *p = list; p != nullptr; p = p->next)
    if (!only_m || p->command == 'M')
      count++;
  return count;
}

reset_class *reset_at(reset_class *list, int row, bool only_m) {
  for (reset_class *p = list; p != nullptr; p = p->next) {
    if (only_m && p->command != 'M')
      continue;
    if (row-- == 0)
      return p;
  }
  return nullptr;
}

// Mob resets: only the 'M' resets show; their group goes with them.

int mob_reset_count() {
  return count_resets(mob_resets, true);
}
reset_class *mob_reset_at(int row) {
  return reset_at(mob_resets, row, true);
}
reset_class *create_mob_reset(area_class &) {
  return append_reset('M');
}
bool confirm_mob_reset_delete(area_class &area, const reset_class &m_reset) {
  return ask_delete_mob_reset(area, m_reset);
}

const list_rules<reset_class> mob_reset_rules = {
    {11, 70, 1, 9, "Press 'C' to Create a Mob Reset", 25},
    nullptr,
    mob_reset_list_text,
    mob_reset_count,
    mob_reset_at,
    create_mob_reset,
    mob_reset_editor,
    nullptr,
    confirm_mob_reset_delete,
    delete_mob_reset_group,
};

// Object resets.

int object_reset_count() {
  return count_resets(obj_resets, false);
}
reset_class *object_reset_at(int row) {
  return reset_at(obj_resets, row, false);
}
reset_class *create_object_reset(area_class &) {
  return append_reset('O');
}
void destroy_reset(reset_class *reset) {
  delete reset;
}

const list_rules<reset_class> object_reset_rules = {
    {11, 70, 1, 9, "Press 'C' to Create an Object Reset", 23},
    nullptr,
    object_reset_list_text,
    object_reset_count,
    object_reset_at,
    create_object_reset,
    object_reset_editor,
    nullptr,
    nullptr,
    destroy_reset,
};

// Put resets: an object into a container.

int put_reset_count() {
  return count_resets(put_resets, false);
}
reset_class *put_reset_at(int row) {
  return reset_at(put_resets, row, false);
}
reset_class *create_put_reset(area_class &) {
  return append_reset('P');
}

const list_rules<reset_class> put_reset_rules = {
    {11, 70, 1, 9, "Press 'C' to Create a Put Reset", 25},
    nullptr,
    put_reset_list_text,
    put_reset_count,
    put_reset_at,
    create_put_reset,
    put_reset_editor,
    nullptr,
    nullptr,
    destroy_reset,
};

} // namespace

void mob_reset_list_text(std::string &text) {
  vnum_index<mob_class> mobiles(mob_list);
  vnum_index<room_class> rooms(room_list);
  for (const reset_class *p = mob_resets; p != nullptr; p = p->next)
    if (p->command == 'M')
      append_row(text, mobiles, p->arg1, mobile_name, rooms, p->arg3,
                 room_name);
}

void object_reset_list_text(std::string &text) {
  vnum_index<obj_class> objects(obj_list);
  vnum_index<room_class> rooms(room_list);
  for (const reset_class *p = obj_resets; p != nullptr; p = p->next)
    append_row(text, objects, p->arg1, object_name, rooms, p->arg3, room_name);
}

void put_reset_list_text(std::string &text) {
  vnum_index<obj_class> objects(obj_list);
  for (const reset_class *p = put_resets; p != nullptr; p = p->next)
    append_row(text, objects, p->arg1, object_name, objects, p->arg3,
               object_name);
}

void mob_reset_list_screen(area_class &area) {
  run_record_list(area, mob_reset_rules);
}
void object_reset_list_screen(area_class &area) {
  run_record_list(area, object_reset_rules);
}
void put_reset_list_screen(area_class &area) {
  run_record_list(area, put_reset_rules);
}
