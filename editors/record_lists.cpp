// The mobile, object and room lists: sorted by vnum before every showing,
// one row "#%i: " and the short description or title per record.
#include "editors/record_lists.h"

#include <vector>

#include "area/records.h"
#include "area/world_vnums.h"
#include "editors/area_keys.h"
#include "editors/delete_question.h"
#include "editors/mobile_editor.h"
#include "editors/object_editor.h"
#include "editors/record_list.h"
#include "editors/room_editor.h"

namespace {

template <typename record>
void record_rows(std::string &text, const record *head,
                 const char *(*name_of)(const record &)) {
  util_class util;
  for (const record *p = head; p != nullptr; p = p->next)
    util.add_list_line(text, p->vnum, name_of(*p));
}

// Whether the rows last built had to sort their list first.
bool sorted_for_rows = false;
bool rows_sorted_their_list() {
  return sorted_for_rows;
}

// The records of the list being shown, in its order, noted once a
// showing; each row is made when the window asks for it. A list that is
// in order already, as on every return from an editor that moved no vnum,
// costs one walk: the records are noted while the order is checked, and
// only a list found out of order is sorted and noted again.
std::vector<void *> shown_records;

template <typename record> int32_t gather_sorted(record *&head) {
  sorted_for_rows = false;
  shown_records.clear();
  for (record *p = head; p != nullptr; p = p->next) {
    shown_records.push_back(p);
    if (p->next != nullptr && p->next->vnum < p->vnum) {
      sorted_for_rows = true;
      sort_by_vnum(head);
      shown_records.clear();
      for (record *q = head; q != nullptr; q = q->next)
        shown_records.push_back(q);
      break;
    }
  }
  return static_cast<int32_t>(shown_records.size());
}

template <typename record> record *shown_record(int32_t row) {
  return static_cast<record *>(shown_records[static_cast<size_t>(row)]);
}

template <typename record>
int32_t shown_vnum(area_class &, int32_t row) {
  int16_t vnum = shown_record<record>(row)->vnum;
  return vnum >= 0 ? vnum : -1;
}

// The record of a row of the showing, or, without one, walked to.
template <typename record> record *record_at(record *head, int32_t row) {
  if (row >= 0 && static_cast<size_t>(row) < shown_records.size())
    return shown_record<record>(row);
  return node_at(head, row);
}

// The rows noted for a visit go with it.
class shown_records_visit {
public:
  shown_records_visit() = default;
  ~shown_records_visit() { std::vector<void *>().swap(shown_records); }
  shown_records_visit(const shown_records_visit &) = delete;
  shown_records_visit &operator=(const shown_records_visit &) = delete;
};

// The vnum of a new record of the list, free in every file of the world,
// or -1 after saying that none is left.
template <typename record> int16_t free_vnum(area_class &area, record *head) {
  int16_t vnum = world_free_vnum(head, area.area_number);
  if (vnum < 0)
    list_parts::no_free_vnum(area);
  return vnum;
}

// A record is named in its changes by its vnum.
template <typename record>
void vnum_in_change(const record &named, std::string &label) {
  label += " #" + std::to_string(named.vnum);
}

// Mobiles.

const char *mobile_name(const mob_class &mobile) {
  return mobile.short_description;
}
int32_t gather_mobiles(area_class &) {
  return gather_sorted(mob_list);
}
void mobile_row(area_class &, int32_t row, std::string &text) {
  const mob_class &mobile = *shown_record<mob_class>(row);
  util_class().add_list_line(text, mobile.vnum, mobile_name(mobile));
}
int32_t mobile_count(area_class &) {
  return node_count(mob_list);
}
mob_class *mobile_at(area_class &, int32_t row) {
  return record_at(mob_list, row);
}
mob_class *create_mobile(area_class &area) {
  int16_t vnum = free_vnum(area, mob_list);
  return vnum < 0 ? nullptr : new mob_class(vnum);
}
int16_t edit_mobile(area_class &, mob_class &mobile) {
  return mobile_editor(mobile);
}
bool confirm_mobile_delete(area_class &area, const mob_class &mobile) {
  return ask_delete_mobile(area, mobile);
}
void destroy_mobile(area_class &, mob_class *mobile) {
  // Kept shop or special lines of a mobile that is gone would stop the
  // server ("Get_mob_index: bad vnum").
  drop_kept_shops(mobile->vnum);
  drop_kept_specials(mobile->vnum);
  delete mobile;
}

list_rules<mob_class, area_class> mobile_rules() {
  list_rules<mob_class, area_class> rules;
  rules.window = {21, 59, 4, 12, "Press 'C' to Create a Mobile", 26};
  rules.window.gathers_vnums = true;
  rules.window.searches_rows = true;
  rules.window.passes_area_keys = true;
  rules.area_key = act_on_area_key;
  // Sorted as its rows are built.
  rules.gather_rows = gather_mobiles;
  rules.row_text = mobile_row;
  rules.row_vnum = shown_vnum<mob_class>;
  rules.row_count = mobile_count;
  rules.at_row = mobile_at;
  rules.create = create_mobile;
  rules.edit = edit_mobile;
  rules.copy = copy_mobile;
  rules.confirm_delete = confirm_mobile_delete;
  rules.destroy = destroy_mobile;
  rules.change_kind = "Mobile";
  rules.name_in_change = vnum_in_change<mob_class>;
  rules.put_in_order = rows_sorted_their_list;
  return rules;
}

// Objects.

const char *object_name(const obj_class &object) {
  return object.short_description;
}
int32_t gather_objects(area_class &) {
  return gather_sorted(obj_list);
}
void object_row(area_class &, int32_t row, std::string &text) {
  const obj_class &object = *shown_record<obj_class>(row);
  util_class().add_list_line(text, object.vnum, object_name(object));
}
int32_t object_count(area_class &) {
  return node_count(obj_list);
}
obj_class *object_at(area_class &, int32_t row) {
  return record_at(obj_list, row);
}
obj_class *create_object(area_class &area) {
  int16_t vnum = free_vnum(area, obj_list);
  return vnum < 0 ? nullptr : new obj_class(vnum);
}
int16_t edit_object(area_class &, obj_class &object) {
  return object_editor(object);
}
bool confirm_object_delete(area_class &area, const obj_class &object) {
  return ask_delete_object(area, object);
}
void destroy_object(area_class &, obj_class *object) {
  delete object;
}

list_rules<obj_class, area_class> object_rules() {
  list_rules<obj_class, area_class> rules;
  rules.window = {21, 59, 8, 15, "Press 'C' to Create a Object", 26};
  rules.window.gathers_vnums = true;
  rules.window.searches_rows = true;
  rules.window.passes_area_keys = true;
  rules.area_key = act_on_area_key;
  // Sorted as its rows are built.
  rules.gather_rows = gather_objects;
  rules.row_text = object_row;
  rules.row_vnum = shown_vnum<obj_class>;
  rules.row_count = object_count;
  rules.at_row = object_at;
  rules.create = create_object;
  rules.edit = edit_object;
  rules.copy = copy_object;
  rules.confirm_delete = confirm_object_delete;
  rules.destroy = destroy_object;
  rules.change_kind = "Object";
  rules.name_in_change = vnum_in_change<obj_class>;
  rules.put_in_order = rows_sorted_their_list;
  return rules;
}

// Rooms. A room's door and random resets name only it and go with it.

const char *room_name(const room_class &room) {
  return room.title;
}
int32_t gather_rooms(area_class &) {
  return gather_sorted(room_list);
}
void room_row(area_class &, int32_t row, std::string &text) {
  const room_class &room = *shown_record<room_class>(row);
  util_class().add_list_line(text, room.vnum, room_name(room));
}
int32_t room_count(area_class &) {
  return node_count(room_list);
}
room_class *room_at(area_class &, int32_t row) {
  return record_at(room_list, row);
}
room_class *create_room(area_class &area) {
  int16_t vnum = free_vnum(area, room_list);
  return vnum < 0 ? nullptr : new room_class(vnum);
}
// The exit whose editor opens with the room's, for the findings of the
// check; -1 for none.
int16_t opening_exit = -1;

int16_t edit_room(area_class &, room_class &room) {
  int16_t direction = opening_exit;
  opening_exit = -1;
  return room_editor(room, direction);
}
bool confirm_room_delete(area_class &area, const room_class &room) {
  return ask_delete_room(area, room);
}
void destroy_resets_of_room(reset_class *list, int16_t vnum) {
  reset_class *reset = list;
  while (reset != nullptr) {
    reset_class *next = reset->next;
    if (reset->arg1 == vnum)
      delete reset;
    reset = next;
  }
}
void destroy_room(area_class &, room_class *room) {
  int16_t vnum = room->vnum;
  delete room;
  // Another room of the same vnum keeps them.
  if (find_room(vnum) != nullptr)
    return;
  destroy_resets_of_room(door_resets, vnum);
  destroy_resets_of_room(random_resets, vnum);
}

list_rules<room_class, area_class> room_rules() {
  list_rules<room_class, area_class> rules;
  rules.window = {21, 59, 2, 10, "Press 'C' to Create a Room", 27};
  rules.window.gathers_vnums = true;
  rules.window.searches_rows = true;
  rules.window.passes_area_keys = true;
  rules.area_key = act_on_area_key;
  // Sorted as its rows are built.
  rules.gather_rows = gather_rooms;
  rules.row_text = room_row;
  rules.row_vnum = shown_vnum<room_class>;
  rules.row_count = room_count;
  rules.at_row = room_at;
  rules.create = create_room;
  rules.edit = edit_room;
  rules.copy = copy_room;
  rules.confirm_delete = confirm_room_delete;
  rules.destroy = destroy_room;
  rules.change_kind = "Room";
  rules.name_in_change = vnum_in_change<room_class>;
  rules.put_in_order = rows_sorted_their_list;
  return rules;
}

} // namespace

void mobile_list_text(std::string &text) {
  record_rows(text, mob_list, mobile_name);
}
void object_list_text(std::string &text) {
  record_rows(text, obj_list, object_name);
}
void room_list_text(std::string &text) {
  record_rows(text, room_list, room_name);
}

void mobile_list_screen(area_class &area) {
  shown_records_visit rows;
  run_record_list(area, mobile_rules());
}
void object_list_screen(area_class &area) {
  shown_records_visit rows;
  run_record_list(area, object_rules());
}
void room_list_screen(area_class &area) {
  shown_records_visit rows;
  run_record_list(area, room_rules());
}

bool edit_listed_mobile(area_class &area, mob_class &mobile) {
  return edit_as_listed(area, mobile_rules(), mobile);
}
bool edit_listed_object(area_class &area, obj_class &object) {
  return edit_as_listed(area, object_rules(), object);
}
bool edit_listed_room(area_class &area, room_class &room,
                      int16_t exit_direction) {
  opening_exit = exit_direction;
  return edit_as_listed(area, room_rules(), room);
}
