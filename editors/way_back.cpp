// The way back, made on leaving the exit editor.
#include "editors/way_back.h"

#include <cstdlib>

#include "area/records.h"
#include "area/texts.h"
#include "editors/exit_editor.h"

namespace {

// Key and keywords are not looked at, so an exit holding only those counts as unused and has both
// replaced below.
bool unused_exit(const exit_entry &exit) {
  return exit.to_room <= 0 && exit.door_type == 0 &&
         (exit.description == nullptr || blank_text(exit.description));
}

} // namespace

void offer_way_back(room_class &room, int16_t direction, int16_t to_before) {
  const exit_entry &exit = room.exits[direction];
  // A destination equal to to_before ends it here, so leaving the editor with the exit unchanged
  // asks nothing.
  if (exit.to_room <= 0 || exit.to_room == to_before)
    return;
  room_class *target = find_room(exit.to_room);
  if (target == nullptr)
    return; // another file's rooms are never changed
  int16_t back = static_cast<int16_t>(opposite_direction(direction));
  exit_entry &other = target->exits[back];
  if (&other == &exit || !unused_exit(other))
    return;
  if (!is_yes(room.message_box("\n   Make the Way Back\n   too(Y/N)?")))
    return;
  other.to_room = room.vnum;
  other.door_type = exit.door_type;
  other.key = exit.key;
  free(other.keywords);
  other.keywords = copy_text(exit.keywords);
  const reset_class *state = door_reset_of(room.vnum, direction);
  // Without a door reset on this side, one the other side already has stays as it is.
  if (state == nullptr)
    return;
  reset_class *reset = door_reset_of(target->vnum, back);
  // A reset already there is reused and only its arg3 changes; a new one first gets its room and
  // direction.
  if (reset == nullptr) {
    reset = append_reset('D');
    reset->arg1 = target->vnum;
    reset->arg2 = back;
  }
  reset->arg3 = state->arg3;
}
