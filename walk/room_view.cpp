#include "walk/room_view.h"

#include "console/console.h"
#include "walk/list_names.h"
#include "walk/record_lines.h"

namespace {

const char *const exit_words[6] = {" north", " east", " south",
                                   " west",  " up",   " down"};

void print_exits(const room_class &room) {
  console_print("\n[Exits:");
  bool any = false;
  for (int direction = 0; direction < 6; direction++) {
    if (room.exits[direction].to_room > 0) {
      console_print(exit_words[direction]);
      any = true;
    }
  }
  if (!any)
    console_print(" none");
}

} // namespace

void print_room_view(const room_class &room) {
  console_print_format(" [%i] %s", room.vnum,
                       text_absent(room.title) ? "*No Title*" : room.title);
  print_flag_names(room.room_flags, "rflags.lst", name_style::as_tag);
  print_value_name(room.sector_type, "sectors.lst", name_style::as_tag);
  print_exits(room);
  console_print_format("]\n%s\n", text_or_empty(room.description));

  for (const reset_class *reset = obj_resets; reset != nullptr;
       reset = reset->next) {
    if (reset->arg3 != room.vnum)
      continue;
    const obj_class *object = find_obj(reset->arg1);
    if (object != nullptr)
      print_object_line(*object, true);
    else
      print_missing_object(reset->arg1);
  }
  for (const reset_class *reset = mob_resets; reset != nullptr;
       reset = reset->next) {
    if (reset->command != 'M' || reset->arg3 != room.vnum)
      continue;
    const mob_class *mobile = find_mob(reset->arg1);
    if (mobile != nullptr)
      print_mobile_line(*mobile);
    else
      print_missing_mobile(reset->arg1);
  }
}
