/*
 * Walks the reset lists in use and picks the one reset that a word and a count name in a room. The
 * caller must have the lists of the room's file in place, since only the vnum ties a reset to the
 * room.
 */
#include "walk/room_contents.h"

#include "walk/arguments.h"
#include "walk/world_rooms.h"

reset_class *find_mobile_reset(const room_class &room, const char *word,
                               int &count) {
  for (reset_class *reset = mob_resets; reset != nullptr; reset = reset->next) {
    if (reset->command != 'M' || reset->arg3 != room.vnum)
      continue;
    mob_class *mobile = reset_mobile(reset->arg1).found;
    if (mobile == nullptr || !keyword_match(word, mobile->names))
      continue;
    // With a count of 2 and three guards, the first brings it to 1 and the second to 0, which is
    // returned. A count that starts at 0 finds nothing.
    if (--count == 0)
      return reset;
  }
  return nullptr;
}

reset_class *find_object_reset(const room_class &room, const char *word,
                               int &count) {
  for (reset_class *reset = obj_resets; reset != nullptr; reset = reset->next) {
    if (reset->arg3 != room.vnum)
      continue;
    obj_class *object = reset_object(reset->arg1).found;
    if (object == nullptr || !keyword_match(word, object->names))
      continue;
    if (--count == 0)
      return reset;
  }
  return nullptr;
}
