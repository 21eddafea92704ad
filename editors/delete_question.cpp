/*
 * Counts the places in the open area that name a record, and asks the yes/no questions put before
 * a deletion. The counts come from walking the global reset, room and object lists, where a
 * reset's command letter or its list decides which argument holds the vnum. The questions only
 * return the answer: ask_delete shows whatever count its caller passes, and nothing is deleted
 * here.
 */
#include "editors/delete_question.h"

#include <cstdio>

#include "area/item_types.h"
#include "editors/reset_editors.h"

namespace {

// The test is a plain function pointer, so the lambdas passed in cannot capture and get the vnum
// as an argument.
int count_resets(const reset_class *list,
                 bool (*names)(const reset_class &, int16_t), int16_t vnum) {
  int count = 0;
  for (const reset_class *reset = list; reset != nullptr; reset = reset->next)
    if (names(*reset, vnum))
      count++;
  return count;
}

} // namespace

int mobile_references(int16_t vnum) {
  if (vnum <= 0)
    return 0;
  return count_resets(
      mob_resets,
      [](const reset_class &reset, int16_t v) {
        return reset.command == 'M' && reset.arg1 == v;
      },
      vnum);
}

int object_references(const obj_class &object) {
  int16_t vnum = object.vnum;
  if (vnum <= 0)
    return 0;
  int count = count_resets(
      mob_resets,
      [](const reset_class &reset, int16_t v) {
        return (reset.command == 'G' || reset.command == 'E') &&
               reset.arg1 == v;
      },
      vnum);
  count += count_resets(
      obj_resets,
      [](const reset_class &reset, int16_t v) { return reset.arg1 == v; },
      vnum);
  count += count_resets(
      put_resets,
      [](const reset_class &reset, int16_t v) {
        // One test for both arguments keeps a put reset that names the object twice at a count of
        // one.
        return reset.arg1 == v || reset.arg3 == v;
      },
      vnum);
  // Exits count singly: two exits locked by the same key add 2, even within one room.
  for (const room_class *room = room_list; room != nullptr; room = room->next)
    for (const exit_entry &exit : room->exits)
      if (exit.key == vnum)
        count++;
  // The key slot is read only for containers, so an equal number in another item type's values is
  // not counted.
  for (const obj_class *other = obj_list; other != nullptr; other = other->next)
    if (other != &object && other->item_type == item::container &&
        other->values[item::container_key_value] == vnum)
      count++;
  return count;
}

int room_references(const room_class &room) {
  int16_t vnum = room.vnum;
  if (vnum <= 0)
    return 0;
  int count = count_resets(
      mob_resets,
      [](const reset_class &reset, int16_t v) {
        return reset.command == 'M' && reset.arg3 == v;
      },
      vnum);
  count += count_resets(
      obj_resets,
      [](const reset_class &reset, int16_t v) { return reset.arg3 == v; },
      vnum);
  for (const room_class *other = room_list; other != nullptr;
       other = other->next)
    if (other != &room)
      for (const exit_entry &exit : other->exits)
        if (exit.to_room == vnum)
          count++;
  return count;
}

bool ask_delete(util_class &util, const char *kind, int16_t vnum,
                int references) {
  char question[120];
  // With room 3001 and 2 references the box adds the line "2 References will be Left."; with 0 it
  // shows the question alone.
  if (references > 0)
    snprintf(question, sizeof question,
             "\n      Delete %s #%i(Y/N)?\n   %i References will be Left.",
             kind, vnum, references);
  else
    snprintf(question, sizeof question, "\n      Delete %s #%i(Y/N)?", kind,
             vnum);
  char key = util.message_box(question);
  return is_yes(key);
}

bool ask_delete_mob_reset(util_class &util, const reset_class &m_reset) {
  int members = group_size(m_reset);
  if (members == 0)
    return true;
  char question[120];
  snprintf(question, sizeof question,
           "\n   Delete the Mob Reset and its\n   %i Equipment and Give "
           "Resets(Y/N)?",
           members);
  char key = util.message_box(question);
  return is_yes(key);
}
