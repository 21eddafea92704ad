// The way back, made on leaving the exit editor.
#include "editors/way_back.h"

#include <cstdlib>

#include "area/area_save.h"
#include "area/records.h"
#include "area/texts.h"
#include "area/world.h"
#include "area/world_updates.h"
#include "editors/exit_editor.h"

namespace {

bool unused_exit(const exit_entry &exit) {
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
  free(other.keywords);
  other.keywords = copy_text(exit.keywords);
  const reset_class *state = door_reset_of(room.vnum, direction);
  if (state == nullptr)
    return;
  reset_class *reset = door_reset_of(target->vnum, back);
  if (reset == nullptr) {
    reset = append_reset('D');
    reset->arg1 = target->vnum;
    reset->arg2 = back;
  }
  reset->arg3 = state->arg3;
}
