#include "area/revnum.h"

#include <cstdint>

#include "area/item_types.h"
#include "area/records.h"

namespace {

// Visits every place where a vnum stands, in the order the hundreds are
// collected, with the kind of record it names and whether it is the
// record's own: a record's own vnum always, a reference only above 0. A
// reset still at "(None)" names nothing, and moving its 0 would make it
// name a real record.
template <typename visit> void visit_vnums(mob_class &mob, visit &&at) {
  at(mob.vnum, reference_kind::mobile, true);
}

template <typename visit> void visit_vnums(obj_class &obj, visit &&at) {
  at(obj.vnum, reference_kind::object, true);
  // A key value beyond 32767 names no object: it stays as it is.
  int32_t &key = obj.values[item::container_key_value];
  if (obj.item_type == item::container && key > 0 && key <= INT16_MAX) {
    int16_t vnum = static_cast<int16_t>(key);
    at(vnum, reference_kind::object, false);
    key = vnum;
  }
}

template <typename visit> void visit_vnums(room_class &room, visit &&at) {
  at(room.vnum, reference_kind::room, true);
  for (exit_entry &exit : room.exits) {
    if (exit.to_room > 0)
      at(exit.to_room, reference_kind::room, false);
    if (exit.key > 0)
      at(exit.key, reference_kind::object, false);
  }
}

template <typename visit> void visit_reset_vnums(visit &&at);

// Every place, in the order the hundreds are collected.
template <typename visit> void for_each_vnum(visit &&at) {
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    visit_vnums(*mob, at);
  for (obj_class *obj = obj_list; obj != nullptr; obj = obj->next)
    visit_vnums(*obj, at);
  for (room_class *room = room_list; room != nullptr; room = room->next)
    visit_vnums(*room, at);
  visit_reset_vnums(at);
}

// Every place in no order: the three lists walked side by side, so that
// a walk waits on memory for one record of each at a time instead of one
// after another (the records of a large area lie scattered in memory).
template <typename visit> void for_each_vnum_in_any_order(visit &&at) {
  mob_class *mob = mob_list;
  obj_class *obj = obj_list;
  room_class *room = room_list;
  while (mob != nullptr || obj != nullptr || room != nullptr) {
    if (mob != nullptr) {
      visit_vnums(*mob, at);
      mob = mob->next;
    }
    if (obj != nullptr) {
      visit_vnums(*obj, at);
      obj = obj->next;
    }
    if (room != nullptr) {
      visit_vnums(*room, at);
      room = room->next;
    }
  }
  visit_reset_vnums(at);
}

template <typename visit> void visit_reset_vnums(visit &&at) {
  const reference_kind mobile = reference_kind::mobile,
                       object = reference_kind::object,
                       room = reference_kind::room;
  auto reference = [&at](int16_t &value, reference_kind kind) {
    if (value > 0)
      at(value, kind, false);
  };
  for (reset_class *reset = mob_resets; reset != nullptr; reset = reset->next) {
    reference(reset->arg1, reset->command == 'M' ? mobile : object);
    if (reset->command == 'M')
      reference(reset->arg3, room);
  }
  for (reset_class *reset = obj_resets; reset != nullptr; reset = reset->next) {
    reference(reset->arg1, object);
    reference(reset->arg3, room);
  }
  for (reset_class *reset = put_resets; reset != nullptr; reset = reset->next) {
    reference(reset->arg1, object);
    reference(reset->arg3, object);
  }
  for (reset_class *list : {door_resets, random_resets})
    for (reset_class *reset = list; reset != nullptr; reset = reset->next)
      reference(reset->arg1, room);
  // Kept lines name their mobile as a reset does.
  for (kept_shop_line *kept = kept_shops; kept != nullptr; kept = kept->next)
    reference(kept->keeper, mobile);
  for (kept_special_line *kept = kept_specials; kept != nullptr;
       kept = kept->next)
    reference(kept->vnum, mobile);
}

// The value as the renumbering leaves it.
int16_t moved_vnum(const revnum_table &table, const revnum_kept &kept,
                   int16_t vnum, reference_kind kind, bool own) {
  if (!own && !kept.vnums[static_cast<int>(kind)].empty() &&
      kept.keeps(kind, vnum))
    return vnum;
  return map_vnum(table, vnum);
}

int entry_of(const revnum_table &table, int32_t hundred) {
  for (int i = 0; i < table.count; i++)
    if (table.old_hundreds[i] == hundred)
      return i;
  return -1;
}

// In 32 bits: a new hundred is at most 326, so every result fits an int16,
// but the area number times 100 need not.
int32_t mapped(const revnum_table &table, int32_t value) {
  int entry = entry_of(table, value / 100);
  if (entry < 0)
    return value;
  return table.new_hundreds[entry] * 100 + value % 100;
}

} // namespace

int16_t vnum_hundred(int16_t vnum) {
  return static_cast<int16_t>(vnum / 100);
}

void collect_hundreds(revnum_table &table) {
  table.count = 0;
  for_each_vnum([&table](int16_t &vnum, reference_kind, bool) {
    int16_t hundred = vnum_hundred(vnum);
    if (entry_of(table, hundred) >= 0 || table.count >= revnum_most_hundreds)
      return;
    table.old_hundreds[table.count] = hundred;
    table.new_hundreds[table.count] = hundred;
    table.count++;
  });
}

int16_t map_vnum(const revnum_table &table, int16_t vnum) {
  return static_cast<int16_t>(mapped(table, vnum));
}

bool revnum_makes_vnum_zero(const revnum_table &table,
                            const revnum_kept &kept) {
  bool zero = false;
  for_each_vnum_in_any_order([&](int16_t &vnum, reference_kind kind,
                                 bool own) {
    int16_t moved = moved_vnum(table, kept, vnum, kind, own);
    if (moved != vnum && moved <= 0)
      zero = true;
  });
  return zero;
}

void apply_revnum(area_class &area, const revnum_table &table,
                  const revnum_kept &kept) {
  area.area_number =
      static_cast<int16_t>(mapped(table, area.area_number * 100) / 100);
  for_each_vnum_in_any_order(
      [&](int16_t &vnum, reference_kind kind, bool own) {
        vnum = moved_vnum(table, kept, vnum, kind, own);
      });
}
