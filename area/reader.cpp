// Turns an area file into the header and the nine lists.
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "area/area_file.h"
#include "area/records.h"
#include "area/tokenizer.h"

namespace {

// The text just read, as an allocation of exactly its length.
char *text_copy() {
  return copy_text(scratch_buffer);
}

char *read_text_copy(FILE *stream) {
  read_text(stream);
  return text_copy();
}

// An empty word (the end of the file) is kept as none.
char *read_word_copy(FILE *stream) {
  read_word(stream);
  return scratch_buffer[0] == '\0' ? nullptr : text_copy();
}

template <typename node> node *tail_of(node *head) {
  while (head != nullptr && head->next != nullptr)
    head = head->next;
  return head;
}

// Mobiles by vnum, the one nearer the head winning, for the blocks that
// attach to mobiles: one walk per block instead of one per line.
std::unordered_map<int16_t, mob_class *> mobiles_by_vnum() {
  std::unordered_map<int16_t, mob_class *> found;
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    found.emplace(mob->vnum, mob);
  return found;
}

mob_class *lookup(const std::unordered_map<int16_t, mob_class *> &mobiles,
                  int16_t vnum) {
  auto it = mobiles.find(vnum);
  return it == mobiles.end() ? nullptr : it->second;
}

void read_helps(FILE *stream) {
  // Appended at the tail, so that a load and save keeps the file's order.
  help_class *tail = tail_of(help_list);
  for (;;) {
    int16_t level = read_integer(stream);
    read_text(stream);
    if (strcmp(scratch_buffer, "$") == 0)
      return;
    help_class *help = new help_class(level); // linked at the head
    help_list = help->next;
    help->next = nullptr;
    if (tail == nullptr)
      help_list = help;
    else
      tail->next = help;
    tail = help;
    help->keywords = text_copy();
    help->text = read_text_copy(stream);
  }
}

void read_mobile(mob_class *mob, FILE *stream) {
  mob->names = read_text_copy(stream);
  mob->short_description = read_text_copy(stream);
  mob->long_description = read_text_copy(stream);
  mob->look_description = read_text_copy(stream);
  mob->action_flags = read_flag_value(stream);
  mob->affect_flags = read_flag_value(stream);
  mob->alignment = read_integer(stream);
  if (next_letter(stream) != 'S')
    parse_error("'S' Expected in Mob");
  mob->level = read_integer(stream);
  mob->hitroll = read_long_integer(stream);
  mob->armor = read_long_integer(stream);
  mob->hit_dice = read_word_copy(stream);
  mob->damage_dice = read_word_copy(stream);
  mob->gold = read_long_integer(stream);
  mob->experience = read_long_integer(stream);
  mob->position = read_long_integer(stream);
  mob->default_position = read_long_integer(stream);
  mob->sex = read_integer(stream);
}

extra_desc *read_extra_description(FILE *stream) {
  extra_desc *extra = new extra_desc();
  extra->keywords = read_text_copy(stream);
  extra->description = read_text_copy(stream);
  return extra;
}

void read_object(obj_class *obj, FILE *stream) {
  obj->names = read_text_copy(stream);
  obj->short_description = read_text_copy(stream);
  obj->long_description = read_text_copy(stream);
  obj->action_description = read_text_copy(stream);
  obj->item_type = read_integer(stream);
  obj->object_flags = read_flag_value(stream);
  obj->wear_flags = read_flag_value(stream);
  for (int16_t &value : obj->values)
    value = read_integer(stream);
  obj->weight = read_integer(stream);
  obj->cost = read_long_integer(stream);
  obj->cost_per_day = read_long_integer(stream);
  apply_entry **apply_tail = &obj->applies;
  extra_desc **extra_tail = &obj->extra_descriptions;
  for (;;) {
    int letter = next_letter(stream);
    if (letter == 'A') {
      apply_entry *apply = new apply_entry();
      apply->location = read_integer(stream);
      apply->modifier = read_integer(stream);
      *apply_tail = apply;
      apply_tail = &apply->next;
    } else if (letter == 'E') {
      *extra_tail = read_extra_description(stream);
      extra_tail = &(*extra_tail)->next;
    } else if (letter == '#') {
      ungetc('#', stream);
      return;
    } else {
      parse_error("Unknown Obj Letter(Looking for 'E' or 'A')");
    }
  }
}

void read_room(room_class *room, FILE *stream) {
  room->title = read_text_copy(stream);
  room->description = read_text_copy(stream);
  read_integer(stream);
  room->room_flags = read_flag_value(stream);
  room->sector_type = read_integer(stream);
  extra_desc **extra_tail = &room->extra_descriptions;
  for (;;) {
    int letter = next_letter(stream);
    if (letter == 'S')
      return;
    if (letter == 'D') {
      int16_t direction = read_integer(stream);
      if (direction < 0 || direction > 5)
        parse_error("Door Number Out of Range");
      exit_entry &exit = room->exits[direction];
      free(exit.description);
      exit.description = read_text_copy(stream);
      free(exit.keywords);
      exit.keywords = read_text_copy(stream);
      exit.door_type = read_integer(stream);
      exit.key = read_integer(stream);
      exit.to_room = read_integer(stream);
    } else if (letter == 'E') {
      *extra_tail = read_extra_description(stream);
      extra_tail = &(*extra_tail)->next;
    } else {
      parse_error("Unknown Room Letter(Looking for 'D' or 'E')");
    }
  }
}

enum class record_kind { mobile, object, room };

void read_records(record_kind kind, FILE *stream) {
  static const char *const missing[] = {"'#' Expected(Looking for Mob Vnum)",
                                        "'#' Expected(Looking for Object Vnum)",
                                        "'#' Expected(Looking for Room Vnum)"};
  for (;;) {
    if (next_letter(stream) != '#')
      parse_error(missing[static_cast<int>(kind)]);
    int16_t vnum = read_integer(stream);
    if (vnum == 0)
      return;
    switch (kind) {
    case record_kind::mobile:
      read_mobile(new mob_class(vnum), stream);
      break;
    case record_kind::object:
      read_object(new obj_class(vnum), stream);
      break;
    case record_kind::room:
      read_room(new room_class(vnum), stream);
      break;
    }
  }
}

void read_resets(FILE *stream) {
  // The tail of each list, so that appending stays constant time on
  // areas with many thousands of resets.
  reset_class *mob_tail = tail_of(mob_resets);
  reset_class *obj_tail = tail_of(obj_resets);
  reset_class *put_tail = tail_of(put_resets);
  reset_class *door_tail = tail_of(door_resets);
  reset_class *random_tail = tail_of(random_resets);
  for (;;) {
    int letter = next_letter(stream);
    reset_class **tail = nullptr;
    switch (letter) {
    case '*':
      skip_rest_of_line(stream);
      continue;
    case 'S':
      return;
    case 'M':
    case 'G':
    case 'E':
      tail = &mob_tail;
      break;
    case 'O':
      tail = &obj_tail;
      break;
    case 'P':
      tail = &put_tail;
      break;
    case 'D':
      tail = &door_tail;
      break;
    case 'R':
      tail = &random_tail;
      break;
    default:
      parse_error("Unknown Reset Type");
    }
    char command = static_cast<char>(letter);
    reset_class *reset = *tail == nullptr ? append_reset(command)
                                          : insert_reset_after(command, *tail);
    *tail = reset;
    reset->if_flag = read_long_integer(stream);
    reset->arg1 = read_integer(stream);
    reset->arg2 = read_integer(stream);
    if (command == 'G' || command == 'R')
      reset->arg3 = -1;
    else
      reset->arg3 = read_integer(stream);
    skip_rest_of_line(stream);
  }
}

void read_shops(FILE *stream) {
  std::unordered_map<int16_t, mob_class *> mobiles = mobiles_by_vnum();
  for (;;) {
    int16_t keeper = read_integer(stream);
    if (keeper == 0)
      return;
    mob_class *mob = lookup(mobiles, keeper);
    shop_entry *shop = new shop_entry();
    for (int16_t &type : shop->buy_types)
      type = read_integer(stream);
    // The game prices trade with these two; they stay with the shop.
    shop->profit_buy = read_integer(stream);
    shop->profit_sell = read_integer(stream);
    shop->open_hour = read_integer(stream);
    shop->close_hour = read_integer(stream);
    skip_rest_of_line(stream);
    if (mob != nullptr && mob->shop == nullptr)
      mob->shop = shop;
    else
      delete shop;
  }
}

void read_specials(FILE *stream) {
  std::unordered_map<int16_t, mob_class *> mobiles = mobiles_by_vnum();
  for (;;) {
    int letter = next_letter(stream);
    if (letter == 'S')
      return;
    if (letter != '*') {
      int16_t vnum = read_integer(stream);
      mob_class *mob = lookup(mobiles, vnum);
      read_word(stream);
      if (mob != nullptr && mob->special_function == nullptr)
        mob->special_function = text_copy();
    }
    skip_rest_of_line(stream);
  }
}

} // namespace

void read_area_file(area_class &area, FILE *stream) {
  for (;;) {
    if (next_letter(stream) != '#')
      parse_error("'#' Expected(Looking for Block)");
    read_word(stream);
    const char *name = scratch_buffer;
    if (strcmp(name, "$") == 0) {
      return;
    } else if (strcmp(name, "AREA") == 0) {
      read_text(stream);
      free(area.area_string);
      area.area_string = text_copy();
    } else if (strcmp(name, "HELPS") == 0) {
      read_helps(stream);
    } else if (strcmp(name, "MOBILES") == 0) {
      read_records(record_kind::mobile, stream);
    } else if (strcmp(name, "OBJECTS") == 0) {
      read_records(record_kind::object, stream);
    } else if (strcmp(name, "ROOMS") == 0) {
      read_records(record_kind::room, stream);
    } else if (strcmp(name, "RESETS") == 0) {
      read_resets(stream);
    } else if (strcmp(name, "SHOPS") == 0) {
      read_shops(stream);
    } else if (strcmp(name, "SPECIALS") == 0) {
      read_specials(stream);
    } else {
      parse_error("Unknown Block Type");
    }
  }
}
