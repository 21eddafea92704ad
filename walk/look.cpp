// "look": the room view, the contents of an object, or whatever a word
// names in the room.
#include <strings.h>

#include <string>

#include "area/item_types.h"
#include "console/console.h"
#include "walk/arguments.h"
#include "walk/commands.h"
#include "walk/list_names.h"
#include "walk/record_lines.h"
#include "walk/room_contents.h"
#include "walk/room_view.h"
#include "walk/world_rooms.h"

namespace {

const char *const not_here = "You do not see that here.\n";

// Each bit chooses one word of its pair, independently of the others: a value of 0 prints "(Not
// Closeable, Not Pickproof, Open, Not Locked)".
void print_container_state(const obj_class &object) {
  int32_t bits = object.values[item::container_bits_value];
  console_print_format("(%s, %s, %s, %s)",
                       bits & item::closeable ? "Closeable" : "Not Closeable",
                       bits & item::pickproof ? "Pickproof" : "Not Pickproof",
                       bits & item::closed ? "Closed" : "Open",
                       bits & item::locked ? "Locked" : "Not Locked");
}

// look_command has already taken the "in", so the word taken here is the object's name.
void look_in(const room_class &room) {
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    console_print("Look in what?\n");
    return;
  }
  reset_class *found = find_object_reset(room, word.c_str(), count);
  if (found == nullptr) {
    console_print(not_here);
    return;
  }
  const obj_class &object = *reset_object(found->arg1).found;
  print_capitalised_short(object.short_description);
  console_print(" contains: ");
  if (object.item_type == item::container)
    print_container_state(object);
  console_print("\n");

  // Put resets belong to no room: whatever goes into this object shows.
  bool any = false;
  // A put reset names the container's vnum in arg3 and the vnum of what goes in it in arg1. Two
  // objects of the same vnum in different rooms thus show the same contents.
  for (const reset_class *put = put_resets; put != nullptr; put = put->next) {
    if (put->arg3 != object.vnum)
      continue;
    // Set before the record is looked up, so a reset whose object is missing counts as contents
    // and "Nothing." is not printed as well.
    any = true;
    const obj_class *inside = reset_object(put->arg1).found;
    if (inside != nullptr)
      print_object_line(*inside, false);
    else
      print_missing_object(put->arg1);
  }
  if (!any)
    console_print("     Nothing.\n");
}

// The resets after an 'M' reset up to the next one are its mobile's.
template <typename action>
void for_each_in_group(const reset_class &m_reset, char command, action act) {
  // Only the order of the list ties a reset to its mobile. In M, E, G, E, M a call for 'E' on the
  // first M visits both E resets, passes over the G and stops at the second M.
  for (const reset_class *reset = m_reset.next;
       reset != nullptr && reset->command != 'M'; reset = reset->next)
    if (reset->command == command)
      act(*reset);
}

// Shared by worn and carried objects: a reset whose object does not exist still gets a line, made
// from its vnum.
void print_carried(const reset_class &reset) {
  const obj_class *object = reset_object(reset.arg1).found;
  if (object != nullptr)
    print_object_line(*object, false);
  else
    print_missing_object(reset.arg1);
}

// The equipment heading appears only when something is worn, while the inventory heading is always
// printed, with "Nothing." below it if need be.
void look_at_mobile(const mob_class &mobile, const reset_class &m_reset) {
  console_print_format("%s\n", text_absent(mobile.look_description)
                                   ? "*No Mob Look Description*"
                                   : mobile.look_description);
  print_capitalised_short(mobile.short_description);
  console_print(" is in perfect health.\n");

  bool equipped = false;
  // A first pass only to learn whether there is an 'E' reset, since the heading must come before
  // the first object's line.
  for_each_in_group(m_reset, 'E',
                    [&equipped](const reset_class &) { equipped = true; });
  if (equipped) {
    console_print("\n");
    print_capitalised_short(mobile.short_description);
    console_print(" is using:\n");
    for_each_in_group(m_reset, 'E', [](const reset_class &reset) {
      console_print("<Worn - ");
      // In an 'E' reset arg3 is the wear location, looked up in the list file afresh for each
      // object.
      print_value_name(reset.arg3, "wearloc.lst", name_style::as_written);
      console_print(">");
      // The object goes in its column even over a long location name.
      console_goto(25, console_cursor_row());
      print_carried(reset);
    });
  }

  console_print("\nYou peek at the inventory:\n");
  bool carries = false;
  for_each_in_group(m_reset, 'G', [&carries](const reset_class &reset) {
    carries = true;
    print_carried(reset);
  });
  if (!carries)
    console_print("     Nothing.\n");
}

// The first extra description whose keywords hold the word.
const extra_desc *matching_extra(const extra_desc *list, const char *word) {
  // Gives null when no keywords match, which callers take as leave to try the next kind of thing.
  for (const extra_desc *extra = list; extra != nullptr; extra = extra->next)
    if (keyword_match(word, extra->keywords))
      return extra;
  return nullptr;
}

void print_extra(const extra_desc &extra) {
  console_print_format("%s\n", text_absent(extra.description)
                                   ? "*No Description*"
                                   : extra.description);
}

// Tries the word on mobiles, then on each object in the room, the room's extra descriptions and
// last the directions; the first that answers is printed and ends the search.
void look_at(const room_class &room, const std::string &word, int count) {
  const char *w = word.c_str();
  reset_class *m_reset = find_mobile_reset(room, w, count);
  if (m_reset != nullptr) {
    look_at_mobile(*reset_mobile(m_reset->arg1).found, *m_reset);
    return;
  }

  // What the mobiles left of the count goes on to the objects' names;
  // extra descriptions answer to the word alone.
  for (const reset_class *reset = obj_resets; reset != nullptr;
       reset = reset->next) {
    if (reset->arg3 != room.vnum)
      continue;
    // A reset without a record has no names to match, so it is passed over and takes nothing from
    // the count.
    const obj_class *object = reset_object(reset->arg1).found;
    if (object == nullptr)
      continue;
    // Extra descriptions come before the object's own name, and object by object, so an earlier
    // object's extra description wins over a later object's name.
    const extra_desc *extra = matching_extra(object->extra_descriptions, w);
    if (extra != nullptr) {
      print_extra(*extra);
      return;
    }
    // The count drops only when the name matches, because && stops before it otherwise. With 2
    // left, the first matching object brings it to 1 and the second is the one described.
    if (keyword_match(w, object->names) && --count == 0) {
      console_print_format("%s\n", text_absent(object->long_description)
                                       ? "*No Long Description*"
                                       : object->long_description);
      return;
    }
  }

  const extra_desc *extra = matching_extra(room.extra_descriptions, w);
  if (extra != nullptr) {
    print_extra(*extra);
    return;
  }

  // Directions come last, so an extra description with the keyword "north" hides the view of the
  // north exit.
  int direction = direction_of_word(w);
  if (direction >= 0) {
    const exit_entry &exit = room.exits[direction];
    if (text_absent(exit.description))
      console_print("Nothing special there.\n");
    else
      console_print_format("%s\n", exit.description);
    return;
  }
  console_print(not_here);
}

} // namespace

// The scope is set before anything else and lasts until the return, because the searches below and
// the walks through obj_resets and put_resets must see the lists of the room's own file.
room_class *look_command(area_class &, room_class &room) {
  file_scope scope(file_of_room(room));
  std::string word;
  int count;
  if (!take_argument_word(word, count)) {
    empty_argument();
    print_room_view(room);
    return &room;
  }
  // Taking the word also removed it from the argument, which leaves the object's name for look_in.
  // "i" is always read as "in", so it cannot be used to look at something by that name.
  if (strcasecmp(word.c_str(), "in") == 0 || strcasecmp(word.c_str(), "i") == 0)
    look_in(room);
  else
    look_at(room, word, count);
  return &room;
}
