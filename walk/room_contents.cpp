#include "walk/room_contents.h"

#include "walk/arguments.h"

reset_class *find_mobile_reset(const room_class &room, const char *word,
                               int &count) {
  for (reset_class *reset = mob_resets; reset != nullptr; reset = reset->next) {
    if (reset->command != 'M' || reset->arg3 != room.vnum)
      continue;
    mob_class *mobile = find_mob(reset->arg1);
    if (mobile == nullptr || !keyword_match(word, mobile->names))
      continue;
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
    obj_class *object = find_obj(reset->arg1);
    if (object == nullptr || !keyword_match(word, object->names))
      continue;
    if (--count == 0)
      return reset;
  }
  return nullptr;
}
