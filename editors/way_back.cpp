// The way back and the door on it, made on leaving the exit editor.
#include "editors/way_back.h"

#include <cstdlib>

#include "area/area_save.h"
#include "area/records.h"
#include "area/texts.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "editors/exit_editor.h"

namespace {

// Carries one exit's destination and door over to the opposite exit of the room it leads to.
// offer_way_back fills an opposite exit that is unused, and offer_same_door brings an existing way
// back into line with a changed door. Both read the exit as it stands after the edit, so the
// caller must hold on to the old to_room and the old door_of result and pass them in. A room that
// find_room gives is changed directly; one that only world_room finds is read as const and changed
// through planned_edit entries handed to plan_edits. Nothing changes until the user answers yes.
const int door_list = 3; // door_resets among the reset lists

bool unused_exit(const exit_entry &exit) {
  // Key and keywords are not looked at, so an exit that counts as unused can still hold old ones.
  return exit.to_room <= 0 && exit.door_type == 0 &&
         (exit.description == nullptr || blank_text(exit.description));
}

// The way back into a room of another file is planned for that file, to
// be written with the next save; the world's copy shows it at once.
void offer_way_back_in(const world_area &file, const room_class &target,
                       room_class &room, int16_t direction) {
  const exit_entry &exit = room.exits[direction];
  int16_t back = static_cast<int16_t>(opposite_direction(direction));
  if (!unused_exit(target.exits[back]))
    return;
  std::string question = "\n   Make the Way Back in\n   " +
                         fitted_name(file.name, 27) + " too(Y/N)?";
  if (!is_yes(room.message_box(question.c_str())))
    return;
  std::vector<planned_edit> edits(1);
  planned_edit &way = edits[0];
  way.kind = edit_kind::add_exit;
  way.room = target.vnum;
  way.direction = back;
  way.to_room = room.vnum;
  way.door_type = exit.door_type;
  way.key = exit.key;
  way.keywords = text_or_empty(exit.keywords);
  // The copy is taken from way before push_back, which may move the elements of edits and leave
  // way dangling. The reset's edit comes after the one that adds its exit.
  if (const reset_class *state = door_reset_of(room.vnum, direction)) {
    planned_edit door = way;
    door.kind = edit_kind::add_door_reset;
    door.state = state->arg3;
    edits.push_back(door);
  }
  plan_edits(file.name, edits);
}

} // namespace

void offer_way_back(room_class &room, int16_t direction, int16_t to_before) {
  const exit_entry &exit = room.exits[direction];
  // An exit that leads nowhere, or where it led before, raises no question.
  if (exit.to_room <= 0 || exit.to_room == to_before)
    return;
  room_class *target = find_room(exit.to_room);
  if (target == nullptr) {
    world_record<room_class> elsewhere = world_room(exit.to_room);
    if (elsewhere.found != nullptr)
      offer_way_back_in(*elsewhere.file, *elsewhere.found, room, direction);
    return;
  }
  int16_t back = static_cast<int16_t>(opposite_direction(direction));
  exit_entry &other = target->exits[back];
  if (&other == &exit || !unused_exit(other))
    return;
  if (!is_yes(room.message_box("\n   Make the Way Back\n   too(Y/N)?")))
    return;
  other.to_room = room.vnum;
  other.door_type = exit.door_type;
  other.key = exit.key;
  // An unused exit may still own keywords, so they are freed before the copy replaces them.
  free(other.keywords);
  other.keywords = copy_text(exit.keywords);
  const reset_class *state = door_reset_of(room.vnum, direction);
  // Without a door reset on this side, one the target already has for its exit stays as it is.
  if (state == nullptr)
    return;
  reset_class *reset = door_reset_of(target->vnum, back);
  // A reset already there is reused, so the exit does not get a second one.
  if (reset == nullptr) {
    reset = append_reset('D');
    reset->arg1 = target->vnum;
    reset->arg2 = back;
  }
  reset->arg3 = state->arg3;
}

namespace {

// The door types the game takes as doors: only they keep a door reset.
bool is_game_door(int16_t door_type) {
  return door_type == 1 || door_type == 2;
}

// The first door reset of the exit in the list, null for none.
const reset_class *first_door_reset(const reset_class *list, int16_t room,
                                    int16_t direction) {
  for (const reset_class *reset = list; reset != nullptr; reset = reset->next)
    if (reset->arg1 == room && reset->arg2 == direction)
      return reset;
  return nullptr;
}

// The door the way back gets: this exit's, the keywords only when it has
// none, and a state only for a door the game knows.
exit_door door_for_way_back(const exit_door &door, const exit_door &there) {
  // With door type 1, key 5, state 1, keywords "gate" and keywords "door" over there, the result
  // is 1, 5, 1, "door". With door type 0 the state becomes -1 whatever this side's reset says.
  exit_door wanted = door;
  if (!blank_text(there.keywords.c_str()))
    wanted.keywords = there.keywords;
  if (!is_game_door(door.door_type))
    wanted.state = -1;
  return wanted;
}

exit_door door_in(const exit_entry &exit, const reset_class *reset) {
  exit_door door;
  door.door_type = exit.door_type;
  door.key = exit.key;
  door.keywords = text_or_empty(exit.keywords);
  // -1 stands for no reset, which keeps it apart from a reset whose state is 0.
  door.state = reset == nullptr ? -1 : reset->arg3;
  return door;
}

bool asked_same_door(util_class &util) {
  return is_yes(util.message_box(
      "\n   Make the Door on the\n   Way Back the Same(Y/N)?"));
}

void same_door_here(room_class &target, int16_t back, const exit_door &wanted) {
  exit_entry &other = target.exits[back];
  other.door_type = wanted.door_type;
  other.key = wanted.key;
  if (blank_text(other.keywords)) {
    free(other.keywords);
    other.keywords =
        wanted.keywords.empty() ? nullptr : copy_text(wanted.keywords.c_str());
  }
  // A negative state means no reset may remain, so all of the exit's door resets go. The loop ends
  // only because a deleted reset is no longer found by door_reset_of.
  if (wanted.state < 0) {
    while (reset_class *reset = door_reset_of(target.vnum, back))
      delete reset;
    return;
  }
  reset_class *reset = door_reset_of(target.vnum, back);
  if (reset == nullptr) {
    reset = append_reset('D');
    reset->arg1 = target.vnum;
    reset->arg2 = back;
  }
  reset->arg3 = wanted.state;
}

// Another file's way back: its numbers and keywords line change in place,
// its door reset is set, added or taken out. Removals go first, so that
// their reverses, made last first, find the door they need.
void same_door_elsewhere(const world_area &file, const room_class &target,
                         int16_t back, int16_t to_room,
                         const exit_door &wanted) {
  std::vector<planned_edit> edits;
  const reset_class *doors = file.lists.resets[door_list];
  const exit_entry &other = target.exits[back];
  planned_edit base;
  base.room = target.vnum;
  base.direction = back;
  if (wanted.state < 0)
    for (const reset_class *reset = doors; reset != nullptr;
         reset = reset->next)
      if (reset->arg1 == target.vnum && reset->arg2 == back) {
        planned_edit removal = base;
        removal.kind = edit_kind::remove_door_reset;
        removal.state = reset->arg3;
        edits.push_back(removal);
      }
  // Null and empty keywords compare equal here, so that difference alone plans no edit.
  if (other.door_type != wanted.door_type || other.key != wanted.key ||
      text_or_empty(other.keywords) != wanted.keywords) {
    planned_edit door = base;
    door.kind = edit_kind::set_exit_door;
    door.to_room = to_room;
    door.door_type = wanted.door_type;
    door.key = wanted.key;
    door.keywords = wanted.keywords;
    edits.push_back(door);
  }
  if (wanted.state >= 0) {
    const reset_class *there = first_door_reset(doors, target.vnum, back);
    planned_edit state = base;
    state.state = wanted.state;
    if (there == nullptr) {
      state.kind = edit_kind::add_door_reset;
      // A first reset that already has the wanted state needs no edit: 1 wanted and 1 there adds
      // nothing, 2 wanted and 1 there plans a change of state.
      edits.push_back(state);
    } else if (there->arg3 != wanted.state) {
      state.kind = edit_kind::set_door_reset_state;
      edits.push_back(state);
    }
  }
  plan_edits(file.name, edits);
}

} // namespace

exit_door door_of(const room_class &room, int16_t direction) {
  return door_in(room.exits[direction], door_reset_of(room.vnum, direction));
}

void offer_same_door(room_class &room, int16_t direction,
                     const exit_door &before) {
  const exit_entry &exit = room.exits[direction];
  exit_door door = door_of(room, direction);
  // before is a door_of result from ahead of the edit; an equal door means nothing to pass on.
  if (door == before || exit.to_room <= 0)
    return;
  int16_t back = static_cast<int16_t>(opposite_direction(direction));
  if (room_class *target = find_room(exit.to_room)) {
    const exit_entry &other = target->exits[back];
    // The opposite exit may lead to some other room; its door is then not the other side of this
    // one and is left alone.
    if (other.to_room != room.vnum)
      return;
    exit_door there = door_of(*target, back);
    exit_door wanted = door_for_way_back(door, there);
    // Comparing with wanted rather than door avoids a pointless question: doors that differ only
    // in keywords, "gate" here and "door" there, already count as the same.
    if (there == wanted || !asked_same_door(room))
      return;
    same_door_here(*target, back, wanted);
    return;
  }
  world_record<room_class> elsewhere = world_room(exit.to_room);
  if (elsewhere.found == nullptr)
    return;
  const room_class &target = *elsewhere.found;
  const exit_entry &other = target.exits[back];
  if (other.to_room != room.vnum)
    return;
  // door_reset_of takes no list, so the reset is looked up in the other file's own list, the same
  // one same_door_elsewhere compares against.
  exit_door there =
      door_in(other, first_door_reset(elsewhere.file->lists.resets[door_list],
                                      target.vnum, back));
  exit_door wanted = door_for_way_back(door, there);
  if (there == wanted || !asked_same_door(room))
    return;
  same_door_elsewhere(*elsewhere.file, target, back, room.vnum, wanted);
}
