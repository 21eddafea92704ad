/*
 * Decides which file's records the program-wide lists hold, and finds rooms, mobiles and objects
 * accordingly. A file_scope swaps a file's lists in and its destructor swaps them back, with
 * file_in_use recording the current state. The lookups read that state: the open area is searched
 * first, in the global lists or where the swap has put them.
 */
#include "walk/world_rooms.h"

#include "console/console.h"

namespace {

// The file whose records the program-wide lists hold now; null at home.
world_area *file_in_use = nullptr;

template <typename record> record *in_list(record *head, int16_t vnum) {
  for (record *p = head; p != nullptr; p = p->next)
    if (p->vnum == vnum)
      return p;
  return nullptr;
}

} // namespace

// Compares addresses as well as vnums, because a room of the open area may carry a vnum that
// another file also uses.
world_area *file_of_room(const room_class &room) {
  for (const std::unique_ptr<world_area> &file : world.files) {
    if (file->open || !file->read)
      continue;
    auto found = file->rooms.find(room.vnum);
    if (found != file->rooms.end() && found->second == &room)
      return file.get();
  }
  return nullptr;
}

file_scope::file_scope(world_area *file)
    : swapped(nullptr), outer(file_in_use) {
  // Such a scope is inert: swapped stays null, the lists stay as they are, and the destructor does
  // nothing.
  if (file == nullptr || file == file_in_use)
    return;
  // Another file's scope inside this one would leave the lists mixed.
  if (file_in_use != nullptr)
    file_in_use->lists.swap();
  file->lists.swap();
  swapped = file;
  file_in_use = file;
}

file_scope::~file_scope() {
  if (swapped == nullptr)
    return;
  // Undoes the constructor in reverse. For a scope on B inside one on A, B's lists go back first,
  // then A's come in again. Scopes must therefore end in the opposite order to their start.
  swapped->lists.swap();
  if (outer != nullptr)
    outer->lists.swap();
  file_in_use = outer;
}

world_record<mob_class> reset_mobile(int16_t vnum) {
  world_record<mob_class> result;
  // At home only the open area is asked, with no search of the other files.
  if (file_in_use == nullptr) {
    result.found = find_mob(vnum);
    return result;
  }
  // The open area's records wait in the lists of the file in use.
  result.found = in_list(file_in_use->lists.mobs, vnum);
  if (result.found == nullptr)
    result = world_mobile(vnum);
  return result;
}

world_record<obj_class> reset_object(int16_t vnum) {
  world_record<obj_class> result;
  if (file_in_use == nullptr) {
    result.found = find_obj(vnum);
    return result;
  }
  result.found = in_list(file_in_use->lists.objs, vnum);
  if (result.found == nullptr)
    result = world_object(vnum);
  return result;
}

room_class *walk_room(int16_t vnum) {
  room_class *room = file_in_use == nullptr
                         ? find_room(vnum)
                         : in_list(file_in_use->lists.rooms, vnum);
  // Unlike the record lookups, this one goes on to the other files from home too, so exits can
  // lead out of the open area.
  if (room == nullptr)
    room = world_room(vnum).found;
  return room;
}

// Prints the refusal itself, so a command only has to return when this is true.
bool refused_elsewhere(const room_class &room) {
  const world_area *file = file_of_room(room);
  if (file == nullptr)
    return false;
  console_print_format("That Room is in %s.\n", file->name.c_str());
  return true;
}
