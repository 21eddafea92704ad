// The delete question that lists where the world names the record, and
// the removal of the references after a second Y: the open area's at
// once, other files' as planned changes.
#include <cstdio>
#include <memory>
#include <string>

#include "area/item_types.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "console/console.h"
#include "editors/delete_question.h"
#include "editors/exit_editor.h"
#include "editors/reset_editors.h"
#include "ui/textwin.h"

namespace {

const char *const direction_words[6] = {"north", "east", "south",
                                        "west",  "up",   "down"};

enum class record_kind : uint8_t { mobile, object, room };

// One file's part of the search: the record that goes is the open area's,
// so only there do its own exits, key, door and random resets, shop and
// special go with it instead of being references.
struct search {
  record_kind kind;
  int16_t vnum;
  const void *self;
  const world_area *file; // null: the open area
  delete_references &found;

  // The place, and in another file what takes it away.
  void add(const std::string &place, bool key, const planned_edit &removal) {
    std::string row = "   " + place;
    if (file != nullptr)
      row += " (" + file->label + ")";
    found.rows.push_back(row);
    if (file == nullptr) {
      found.in_area++;
      return;
    }
    if (key)
      found.keys_elsewhere++;
    else
      found.stop_server++;
    found.removals[file->name].push_back(removal);
  }
};

planned_edit reset_removal(const reset_class &reset) {
  planned_edit edit;
  edit.kind = edit_kind::remove_reset;
  edit.letter = reset.command;
  edit.arg1 = reset.arg1;
  edit.arg2 = reset.arg2;
  edit.arg3 = reset.arg3;
  return edit;
}

// An exit's destination or key made -1: its lines, door and door reset
// stay, as the server takes them.
planned_edit exit_change(edit_kind kind, int16_t room, int direction,
                         int16_t vnum) {
  planned_edit edit;
  edit.kind = kind;
  edit.room = room;
  edit.direction = static_cast<int16_t>(direction);
  edit.to_room = kind == edit_kind::exit_to_nowhere ? vnum : 0;
  edit.key = kind == edit_kind::key_to_nowhere ? vnum : 0;
  return edit;
}

planned_edit container_key_removal(int16_t container, int16_t key) {
  planned_edit edit;
  edit.kind = edit_kind::key_to_nowhere;
  edit.object = container;
  edit.key = key;
  return edit;
}

planned_edit line_removal(edit_kind kind, int16_t mobile) {
  planned_edit edit;
  edit.kind = kind;
  edit.mobile = mobile;
  return edit;
}

std::string numbered(const char *what, int16_t vnum) {
  return std::string(what) + " #" + std::to_string(vnum);
}

bool reset_names(record_kind kind, const reset_class &reset, int16_t vnum,
                 bool open) {
  switch (kind) {
  case record_kind::mobile:
    return reset.command == 'M' && reset.arg1 == vnum;
  case record_kind::object:
    if (reset.command == 'P')
      return reset.arg1 == vnum || reset.arg3 == vnum;
    return reset.command != 'M' && reset.command != 'D' &&
           reset.command != 'R' && reset.arg1 == vnum;
  case record_kind::room:
    if (reset.command == 'M' || reset.command == 'O')
      return reset.arg3 == vnum;
    // The open area's door and random resets of the room go with it.
    return !open && (reset.command == 'D' || reset.command == 'R') &&
           reset.arg1 == vnum;
  }
  return false;
}

// "M reset in #3014": the room a reset puts into, for a G or E reset the
// room of its M; a P reset names its container.
std::string reset_place(const reset_class &reset, int16_t m_room) {
  std::string what = std::string(1, reset.command) + " reset";
  switch (reset.command) {
  case 'M':
  case 'O':
    return what + " in #" + std::to_string(reset.arg3);
  case 'G':
  case 'E':
    return m_room != 0 ? what + " in #" + std::to_string(m_room) : what;
  case 'P':
    return what + " into #" + std::to_string(reset.arg3);
  default:
    return what + " in #" + std::to_string(reset.arg1);
  }
}

void search_lists(search &s, const nine_lists &lists) {
  bool open = s.file == nullptr;
  for (int i = 0; i < 5; i++) {
    int16_t m_room = 0;
    for (const reset_class *reset = lists.resets[i]; reset != nullptr;
         reset = reset->next) {
      if (reset->command == 'M')
        m_room = reset->arg3;
      if (reset_names(s.kind, *reset, s.vnum, open))
        s.add(reset_place(*reset, m_room), false, reset_removal(*reset));
    }
  }
  if (s.kind != record_kind::mobile)
    for (const room_class *room = lists.rooms; room != nullptr;
         room = room->next) {
      if (room == s.self)
        continue;
      for (int d = 0; d < 6; d++) {
        const exit_entry &exit = room->exits[d];
        bool names = s.kind == record_kind::room ? exit.to_room == s.vnum
                                                 : exit.key == s.vnum;
        if (names)
          s.add("exit " + std::string(direction_words[d]) + " of #" +
                    std::to_string(room->vnum),
                s.kind == record_kind::object,
                exit_change(s.kind == record_kind::room
                                ? edit_kind::exit_to_nowhere
                                : edit_kind::key_to_nowhere,
                            room->vnum, d, s.vnum));
      }
    }
  if (s.kind == record_kind::object)
    for (const obj_class *other = lists.objs; other != nullptr;
         other = other->next)
      if (other != s.self && other->item_type == item::container &&
          other->values[item::container_key_value] == s.vnum)
        s.add(numbered("container", other->vnum) + "'s key", true,
              container_key_removal(other->vnum, s.vnum));
  // The open area's shop and special lines of the mobile are dropped with
  // it.
  if (s.kind == record_kind::mobile && !open) {
    for (const kept_shop_line *shop = lists.shops; shop != nullptr;
         shop = shop->next)
      if (shop->keeper == s.vnum)
        s.add(numbered("shop of", s.vnum), false,
              line_removal(edit_kind::remove_shop_line, s.vnum));
    for (const kept_special_line *special = lists.specials; special != nullptr;
         special = special->next)
      if (special->vnum == s.vnum)
        s.add(numbered("special of", s.vnum), false,
              line_removal(edit_kind::remove_special_line, s.vnum));
  }
}

nine_lists open_lists() {
  nine_lists lists;
  lists.mobs = mob_list;
  lists.objs = obj_list;
  lists.rooms = room_list;
  for (int i = 0; i < 5; i++)
    lists.resets[i] = *nine_lists::reset_head(i);
  lists.shops = kept_shops;
  lists.specials = kept_specials;
  return lists;
}

delete_references references_to(record_kind kind, int16_t vnum,
                                const void *self, bool defined_elsewhere) {
  delete_references found;
  // A vnum that names nothing, or that another file of the world defines
  // too, leaves nothing dangling.
  if (vnum <= 0 || defined_elsewhere)
    return found;
  search in_area = {kind, vnum, self, nullptr, found};
  search_lists(in_area, open_lists());
  for (const auto &file : world.files) {
    if (file->open || !file->read)
      continue;
    search elsewhere = {kind, vnum, self, file.get(), found};
    search_lists(elsewhere, file->lists);
  }
  return found;
}

// The first eight rows, "+ %i more", and the other files' counts on the
// window's last rows; the question stands on the first.
char ask_in_window(const char *kind, int16_t vnum,
                   const delete_references &found) {
  const int16_t left = 13, right = 68, top = 7, bottom = 18;
  const size_t width = static_cast<size_t>(right - left + 1);
  const size_t shown_rows = 8;
  std::unique_ptr<textwin> window(
      new textwin(nullptr, 11, 6, 70, 19, 4, 12, 3));
  window->draw();
  auto put = [&](std::string line, int row) {
    if (line.size() > width)
      line.resize(width);
    window->render_text(line.c_str(), left, static_cast<int16_t>(row), right,
                        static_cast<int16_t>(row));
  };
  char line[80];
  snprintf(line, sizeof line, "      Delete %s #%i(Y/N)?", kind, vnum);
  put(line, top);
  int row = top + 1;
  for (size_t i = 0; i < found.rows.size() && i < shown_rows; i++)
    put(found.rows[i], row++);
  if (found.rows.size() > shown_rows) {
    snprintf(line, sizeof line, "   + %i more",
             static_cast<int>(found.rows.size() - shown_rows));
    put(line, row);
  }
  int last = bottom;
  if (found.keys_elsewhere > 0) {
    snprintf(line, sizeof line, "   %i Keys in Other Files Name Nothing.",
             found.keys_elsewhere);
    put(line, last--);
  }
  if (found.stop_server > 0) {
    snprintf(line, sizeof line, "   %i in Other Files Stop the Server.",
             found.stop_server);
    put(line, last);
  }
  int key = console_get_key();
  if (key == 0)
    console_drop_pending_scan(); // an arrow must not reach the next screen
  return static_cast<char>(key);
}

// Deletes every reset of the list that the test names; an M reset takes
// its G and E resets with it.
void remove_resets(reset_class *&head,
                   bool (*names)(const reset_class &, int16_t), int16_t vnum) {
  reset_class *reset = head;
  while (reset != nullptr) {
    reset_class *next = reset->next;
    if (names(*reset, vnum)) {
      if (reset->command == 'M')
        while (next != nullptr && next->command != 'M')
          next = next->next;
      delete_mob_reset_group(reset);
    }
    reset = next;
  }
}

void remove_references(record_kind kind, int16_t vnum, const void *self) {
  switch (kind) {
  case record_kind::mobile:
    remove_resets(
        mob_resets,
        [](const reset_class &r, int16_t v) {
          return reset_names(record_kind::mobile, r, v, true);
        },
        vnum);
    return;
  case record_kind::object: {
    auto names = [](const reset_class &r, int16_t v) {
      return reset_names(record_kind::object, r, v, true);
    };
    remove_resets(mob_resets, names, vnum);
    remove_resets(obj_resets, names, vnum);
    remove_resets(put_resets, names, vnum);
    for (room_class *room = room_list; room != nullptr; room = room->next)
      for (exit_entry &exit : room->exits)
        if (exit.key == vnum)
          exit.key = -1;
    for (obj_class *other = obj_list; other != nullptr; other = other->next)
      if (other != self && other->item_type == item::container &&
          other->values[item::container_key_value] == vnum)
        other->values[item::container_key_value] = -1;
    return;
  }
  case record_kind::room: {
    auto names = [](const reset_class &r, int16_t v) {
      return reset_names(record_kind::room, r, v, true);
    };
    remove_resets(mob_resets, names, vnum);
    remove_resets(obj_resets, names, vnum);
    // The exit keeps its door, keywords, description and door reset. An
    // exit left with neither destination nor description is not written,
    // and a door reset of an exit the file does not have stops the server:
    // such an exit's door resets go, as when the exit editor closes.
    for (room_class *room = room_list; room != nullptr; room = room->next)
      if (room != self)
        for (int direction = 0; direction < 6; direction++) {
          exit_entry &exit = room->exits[direction];
          if (exit.to_room != vnum)
            continue;
          exit.to_room = -1;
          if (exit.description == nullptr)
            while (reset_class *reset = door_reset_of(
                       room->vnum, static_cast<int16_t>(direction)))
              delete reset;
        }
    return;
  }
  }
}

bool ask_and_remove(util_class &util, record_kind kind, const char *kind_name,
                    int16_t vnum, const void *self,
                    const delete_references &found) {
  if (found.rows.empty())
    return ask_delete(util, kind_name, vnum, 0);
  if (!is_yes(ask_in_window(kind_name, vnum, found)))
    return false;
  int total = static_cast<int>(found.rows.size());
  int elsewhere = total - found.in_area;
  char question[120];
  if (elsewhere > 0)
    snprintf(question, sizeof question,
             "\n   Remove the %i References\n   (%i in Other Files)(Y/N)?",
             total, elsewhere);
  else
    snprintf(question, sizeof question,
             "\n   Remove the %i References\n   in This Area(Y/N)?",
             found.in_area);
  if (!is_yes(util.message_box(question)))
    return true;
  remove_references(kind, vnum, self);
  for (const auto &file : found.removals)
    plan_edits(file.first, file.second);
  return true;
}

} // namespace

delete_references mobile_delete_references(const mob_class &mobile) {
  return references_to(record_kind::mobile, mobile.vnum, &mobile,
                       world_mobile(mobile.vnum).found != nullptr);
}
delete_references object_delete_references(const obj_class &object) {
  return references_to(record_kind::object, object.vnum, &object,
                       world_object(object.vnum).found != nullptr);
}
delete_references room_delete_references(const room_class &room) {
  return references_to(record_kind::room, room.vnum, &room,
                       world_room(room.vnum).found != nullptr);
}

bool ask_delete_mobile(util_class &util, const mob_class &mobile) {
  refresh_world();
  return ask_and_remove(util, record_kind::mobile, "Mobile", mobile.vnum,
                        &mobile, mobile_delete_references(mobile));
}
bool ask_delete_object(util_class &util, const obj_class &object) {
  refresh_world();
  return ask_and_remove(util, record_kind::object, "Object", object.vnum,
                        &object, object_delete_references(object));
}
bool ask_delete_room(util_class &util, const room_class &room) {
  refresh_world();
  return ask_and_remove(util, record_kind::room, "Room", room.vnum, &room,
                        room_delete_references(room));
}
