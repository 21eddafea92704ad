// Turns an area file into the header and the nine lists.
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "area/area_file.h"
#include "area/reading_log.h"
#include "area/records.h"
#include "area/tokenizer.h"

namespace {

// The word just read, as an allocation of exactly its length.
char *text_copy() {
  return copy_text(scratch_buffer);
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

template <typename node> node **end_of(node *&head) {
  node **end = &head;
  while (*end != nullptr)
    end = &(*end)->next;
  return end;
}

// What the blocks of one file share while it is read: the mobiles by vnum
// for the shops and specials (the one nearer the head winning, as
// find_mob does), and the tails of the lists that grow at the end. Kept up
// to date as records are read, so that a file of many small blocks costs
// no more than one of a few large ones.
struct reading {
  std::unordered_map<int16_t, mob_class *> mobiles;
  help_class *help_tail;
  reset_class *mob_tail, *obj_tail, *put_tail, *door_tail, *random_tail;
  kept_shop_line **kept_shop_end;
  kept_special_line **kept_special_end;
  int32_t resets_read = 0; // of this file, all letters together
  reading_log *log;        // null: nothing is noted

  explicit reading(reading_log *log)
      : help_tail(tail_of(help_list)), mob_tail(tail_of(mob_resets)),
        obj_tail(tail_of(obj_resets)), put_tail(tail_of(put_resets)),
        door_tail(tail_of(door_resets)), random_tail(tail_of(random_resets)),
        kept_shop_end(end_of(kept_shops)),
        kept_special_end(end_of(kept_specials)), log(log) {
    for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
      mobiles.emplace(mob->vnum, mob);
  }

  mob_class *mobile(int16_t vnum) const {
    auto it = mobiles.find(vnum);
    return it == mobiles.end() ? nullptr : it->second;
  }
  // A new mobile stands at the head, so it wins over an older one.
  void add_mobile(mob_class *mob) { mobiles[mob->vnum] = mob; }

  // Notes an entry of the file when a log is kept; null otherwise. Valid
  // until the next note.
  read_entry *note(read_entry::kind what, int32_t line) {
    if (log == nullptr)
      return nullptr;
    log->entries.emplace_back();
    read_entry &entry = log->entries.back();
    entry.what = what;
    entry.line = line;
    return &entry;
  }
  // An exit belongs to the room noted last; its "D" was the letter read
  // last.
  void note_exit(int16_t direction, int32_t line, int32_t at) {
    if (log == nullptr)
      return;
    log->entries.back().exit_lines[direction] = line;
    log->entries.back().exit_at[direction] = at;
  }
  // A room's first "E" and its "S", the letter read last.
  void note_room_letter(int letter) {
    if (log == nullptr || log->entries.empty())
      return;
    read_entry &room = log->entries.back();
    int32_t at = offset_place(read_offset - 1);
    if (letter == 'S')
      room.end_at = at;
    else if (room.extra_at < 0)
      room.extra_at = at;
  }
  // The places of an exit's keywords, door type and key; its room was the
  // number read last.
  void note_exit_numbers(int16_t direction, const text_span &keywords,
                         const number_place &door, const number_place &key) {
    if (log == nullptr)
      return;
    read_entry &room = log->entries.back();
    bool fits = keywords.length <= INT32_MAX;
    room.exit_keywords_at[direction] = {
        fits ? offset_place(keywords.start) : -1,
        fits ? static_cast<int32_t>(keywords.length) : 0};
    room.exit_door_at[direction] = door;
    room.exit_key_at[direction] = key;
    room.exit_room_at[direction] = last_number;
  }
  // The text just read.
  void note_text(text_span::kind what) {
    if (log == nullptr)
      return;
    log->texts.push_back(last_text);
    log->texts.back().what = what;
  }
  char *text(FILE *stream, text_span::kind what = text_span::kind::plain) {
    char *read = read_text_copy(stream);
    note_text(what);
    return read;
  }
  // Replaces a text only once the new one is read, so that a failed read
  // never leaves a freed text behind in the record.
  void replace_by_text(char *&field, FILE *stream) {
    char *read = text(stream);
    free(field);
    field = read;
  }
};

void read_helps(reading &file, FILE *stream) {
  // Appended at the tail, so that a load and save keeps the file's order.
  for (;;) {
    int16_t level = read_integer(stream);
    char *keywords = read_text_copy(stream);
    bool end = strcmp(keywords, "$") == 0;
    file.note_text(end ? text_span::kind::help_end
                       : text_span::kind::help_keywords);
    if (end) {
      free(keywords);
      return;
    }
    help_class *help = new help_class(level); // linked at the head
    help_list = help->next;
    help->next = nullptr;
    if (file.help_tail == nullptr)
      help_list = help;
    else
      file.help_tail->next = help;
    file.help_tail = help;
    help->keywords = keywords;
    help->text = file.text(stream);
  }
}

void read_mobile(reading &file, mob_class *mob, FILE *stream) {
  mob->names = file.text(stream);
  mob->short_description = file.text(stream);
  mob->long_description = file.text(stream, text_span::kind::mobile_long);
  mob->look_description = file.text(stream, text_span::kind::mobile_look);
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

// Linked before it is filled, so that its owner frees it whatever happens.
void read_extra_description(reading &file, extra_desc **&tail, FILE *stream) {
  extra_desc *extra = new extra_desc();
  *tail = extra;
  tail = &extra->next;
  extra->keywords = file.text(stream);
  extra->description = file.text(stream);
}

void read_object(reading &file, obj_class *obj, FILE *stream,
                 read_entry *entry) {
  obj->names = file.text(stream);
  obj->short_description = file.text(stream, text_span::kind::object_short);
  obj->long_description = file.text(stream, text_span::kind::object_long);
  obj->action_description = file.text(stream, text_span::kind::object_action);
  obj->item_type = read_integer(stream);
  obj->object_flags = read_flag_value(stream);
  obj->wear_flags = read_flag_value(stream);
  for (int32_t &value : obj->values) {
    value = read_long_integer(stream);
    if (entry != nullptr && &value == &obj->values[2])
      entry->value2_at = last_number;
  }
  obj->weight = read_integer(stream);
  obj->cost = read_long_integer(stream);
  obj->cost_per_day = read_long_integer(stream);
  apply_entry **apply_tail = &obj->applies;
  extra_desc **extra_tail = &obj->extra_descriptions;
  for (;;) {
    int letter = next_letter(stream);
    if (letter == 'A') {
      apply_entry *apply = new apply_entry();
      *apply_tail = apply;
      apply_tail = &apply->next;
      apply->location = read_integer(stream);
      apply->modifier = read_integer(stream);
    } else if (letter == 'E') {
      read_extra_description(file, extra_tail, stream);
    } else if (letter == '#') {
      ungetc('#', stream);
      read_offset--; // the byte counter follows the stream
      return;
    } else {
      parse_error("Unknown Obj Letter(Looking for 'E' or 'A')");
    }
  }
}

void read_room(reading &file, room_class *room, FILE *stream) {
  room->title = file.text(stream);
  room->description = file.text(stream);
  read_integer(stream);
  room->room_flags = read_flag_value(stream);
  room->sector_type = read_integer(stream);
  extra_desc **extra_tail = &room->extra_descriptions;
  for (;;) {
    int letter = next_letter(stream);
    if (letter == 'S') {
      file.note_room_letter(letter);
      return;
    }
    if (letter == 'D') {
      int32_t line = current_line;
      int32_t at = offset_place(read_offset - 1);
      int16_t direction = read_integer(stream);
      if (direction < 0 || direction > 5)
        parse_error("Door Number Out of Range");
      file.note_exit(direction, line, at);
      exit_entry &exit = room->exits[direction];
      file.replace_by_text(exit.description, stream);
      file.replace_by_text(exit.keywords, stream);
      text_span keywords = last_text;
      exit.door_type = read_integer(stream);
      number_place door = last_number;
      exit.key = read_integer(stream);
      number_place key = last_number;
      exit.to_room = read_integer(stream);
      file.note_exit_numbers(direction, keywords, door, key);
    } else if (letter == 'E') {
      file.note_room_letter(letter);
      read_extra_description(file, extra_tail, stream);
    } else {
      parse_error("Unknown Room Letter(Looking for 'D' or 'E')");
    }
  }
}

enum class record_kind { mobile, object, room };

// The block's entry, when noted, is given the end of its "#0".
void read_records(reading &file, record_kind kind, FILE *stream) {
  size_t block_index = file.log == nullptr ? 0 : file.log->entries.size() - 1;
  static const char *const missing[] = {"'#' Expected(Looking for Mob Vnum)",
                                        "'#' Expected(Looking for Object Vnum)",
                                        "'#' Expected(Looking for Room Vnum)"};
  for (;;) {
    if (next_letter(stream) != '#')
      parse_error(missing[static_cast<int>(kind)]);
    int32_t line = current_line;
    int32_t at = offset_place(read_offset - 1);
    int16_t vnum = read_integer(stream);
    if (vnum == 0) {
      if (file.log != nullptr && block_index < file.log->entries.size())
        file.log->entries[block_index].end_at = offset_place(read_offset);
      return;
    }
    static const read_entry::kind noted[] = {read_entry::kind::mobile,
                                             read_entry::kind::object,
                                             read_entry::kind::room};
    read_entry *entry = file.note(noted[static_cast<int>(kind)], line);
    if (entry != nullptr) {
      entry->vnum = vnum;
      entry->vnum_written = last_integer_written;
      entry->start_at = at;
    }
    switch (kind) {
    case record_kind::mobile: {
      mob_class *mob = new mob_class(vnum);
      file.add_mobile(mob);
      if (entry != nullptr)
        entry->mobile = mob;
      read_mobile(file, mob, stream);
      break;
    }
    case record_kind::object: {
      obj_class *obj = new obj_class(vnum);
      if (entry != nullptr)
        entry->object = obj;
      read_object(file, obj, stream, entry);
      break;
    }
    case record_kind::room: {
      room_class *room = new room_class(vnum);
      if (entry != nullptr)
        entry->room = room;
      read_room(file, room, stream);
      break;
    }
    }
  }
}

void read_resets(reading &file, FILE *stream) {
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
      tail = &file.mob_tail;
      break;
    case 'O':
      tail = &file.obj_tail;
      break;
    case 'P':
      tail = &file.put_tail;
      break;
    case 'D':
      tail = &file.door_tail;
      break;
    case 'R':
      tail = &file.random_tail;
      break;
    default:
      parse_error("Unknown Reset Type");
    }
    char command = static_cast<char>(letter);
    int32_t at = offset_place(read_offset - 1);
    reset_class *reset = *tail == nullptr ? append_reset(command)
                                          : insert_reset_after(command, *tail);
    *tail = reset;
    reset->read_order = ++file.resets_read;
    read_entry *entry = file.note(read_entry::kind::reset, current_line);
    if (entry != nullptr) {
      entry->reset = reset;
      entry->start_at = at;
    }
    reset->if_flag = read_long_integer(stream);
    reset->arg1 = read_integer(stream);
    if (entry != nullptr)
      entry->arg1_at = last_number;
    reset->arg2 = read_integer(stream);
    if (command == 'G' || command == 'R') {
      reset->arg3 = -1;
    } else {
      reset->arg3 = read_integer(stream);
      if (entry != nullptr)
        entry->arg3_at = last_number;
    }
    skip_rest_of_line(stream);
    if (entry != nullptr)
      entry->end_at = offset_place(read_offset);
  }
}

void read_shops(reading &file, FILE *stream) {
  for (;;) {
    int16_t keeper = read_integer(stream);
    if (keeper == 0)
      return;
    number_place keeper_at = last_number;
    int32_t line = current_line;
    // Linked before it is filled, so that a failed read frees it.
    kept_shop_line *kept = new kept_shop_line();
    *file.kept_shop_end = kept;
    kept->keeper = keeper;
    shop_entry &shop = kept->shop;
    for (int16_t &type : shop.buy_types)
      type = read_integer(stream);
    // The game prices trade with these two; they stay with the shop.
    shop.profit_buy = read_integer(stream);
    shop.profit_sell = read_integer(stream);
    shop.open_hour = read_integer(stream);
    shop.close_hour = read_integer(stream);
    mob_class *mob = file.mobile(keeper);
    bool attached = mob != nullptr && mob->shop == nullptr;
    if (attached) {
      // The keeper's own shop: its comment is written anew from its name.
      skip_rest_of_line(stream);
      mob->shop = new shop_entry(shop);
      *file.kept_shop_end = nullptr;
      delete kept;
    } else {
      kept->comment = read_rest_of_line_copy(stream);
      file.kept_shop_end = &kept->next;
    }
    if (read_entry *entry = file.note(read_entry::kind::shop, line)) {
      entry->vnum = keeper;
      entry->kept = attached;
      entry->keeper_at = keeper_at;
      entry->start_at = keeper_at.offset;
      entry->end_at = offset_place(read_offset);
    }
  }
}

void read_specials(reading &file, FILE *stream) {
  for (;;) {
    int letter = next_letter(stream);
    if (letter == 'S')
      return;
    if (letter == '*') {
      skip_rest_of_line(stream);
      continue;
    }
    int32_t line = current_line;
    int32_t at = offset_place(read_offset - 1);
    int16_t vnum = read_integer(stream);
    number_place vnum_at = last_number;
    mob_class *mob = file.mobile(vnum);
    read_area_word(stream);
    // An empty name (a NUL byte, or the end of the file) is no special
    // function: the writer leaves it out, so it must not hold the place
    // of a later line for the mobile either.
    bool attached = mob != nullptr && mob->special_function == nullptr &&
                    scratch_buffer[0] != '\0';
    read_entry *entry = file.note(read_entry::kind::special, line);
    if (entry != nullptr) {
      entry->letter = static_cast<char>(letter);
      entry->vnum = vnum;
      entry->word = scratch_buffer;
      entry->kept = attached;
      entry->keeper_at = vnum_at;
      entry->start_at = at;
    }
    if (attached) {
      mob->special_function = text_copy();
      skip_rest_of_line(stream);
    } else if (scratch_buffer[0] == '\0') {
      skip_rest_of_line(stream);
    } else {
      kept_special_line *kept = new kept_special_line();
      *file.kept_special_end = kept;
      file.kept_special_end = &kept->next;
      kept->vnum = vnum;
      kept->name = text_copy();
      kept->comment = read_rest_of_line_copy(stream);
    }
    // Valid still: the lines below note nothing.
    if (entry != nullptr)
      entry->end_at = offset_place(read_offset);
  }
}

enum class block {
  end,
  area,
  helps,
  mobiles,
  objects,
  rooms,
  resets,
  shops,
  specials,
  unknown
};

// As the server takes a block name: in any letter case, and any name that
// starts with "$" ends the file. The name as the writer writes it.
block block_named(const char *name, const char *&usual) {
  static const struct {
    const char *name;
    block which;
  } names[] = {{"AREA", block::area},       {"HELPS", block::helps},
               {"MOBILES", block::mobiles}, {"OBJECTS", block::objects},
               {"ROOMS", block::rooms},     {"RESETS", block::resets},
               {"SHOPS", block::shops},     {"SPECIALS", block::specials}};
  usual = name;
  if (name[0] == '$') {
    usual = "$";
    return block::end;
  }
  for (const auto &known : names)
    if (strcasecmp(name, known.name) == 0) {
      usual = known.name;
      return known.which;
    }
  return block::unknown;
}

void read_blocks(area_class &area, FILE *stream, reading_log *log) {
  reading file(log);
  for (;;) {
    if (next_letter(stream) != '#')
      parse_error("'#' Expected(Looking for Block)");
    int32_t line = current_line;
    int32_t at = offset_place(read_offset - 1);
    bool at_end = read_area_word(stream);
    const char *usual = nullptr;
    block which = block_named(scratch_buffer, usual);
    if (read_entry *entry = file.note(read_entry::kind::block, line)) {
      entry->word = usual;
      entry->at_end = at_end;
      entry->start_at = at;
      entry->name_end_at = offset_place(read_offset);
    }
    switch (which) {
    case block::end:
      return;
    case block::area:
      file.replace_by_text(area.area_string, stream);
      break;
    case block::helps:
      read_helps(file, stream);
      break;
    case block::mobiles:
      read_records(file, record_kind::mobile, stream);
      break;
    case block::objects:
      read_records(file, record_kind::object, stream);
      break;
    case block::rooms:
      read_records(file, record_kind::room, stream);
      break;
    case block::resets:
      read_resets(file, stream);
      break;
    case block::shops:
      read_shops(file, stream);
      break;
    case block::specials:
      read_specials(file, stream);
      break;
    case block::unknown:
      parse_error("Unknown Block Type");
    }
  }
}

// The nine list heads and the area text as they stood before a read.
struct area_lists {
  mob_class *mobs = mob_list;
  obj_class *objs = obj_list;
  room_class *rooms = room_list;
  help_class *helps = help_list;
  reset_class *resets[5] = {mob_resets, obj_resets, put_resets, door_resets,
                            random_resets};
  kept_shop_line *shops = kept_shops;
  kept_special_line *specials = kept_specials;
  char *area_string;
};

reset_class **reset_heads[5] = {&mob_resets, &obj_resets, &put_resets,
                                &door_resets, &random_resets};

template <typename record> void append_list(record *&head, record *rest) {
  if (head == nullptr)
    head = rest;
  else
    tail_of(head)->next = rest;
}

template <typename record> void destroy_list(record *&head) {
  while (head != nullptr)
    delete head; // unlinks itself from the head
}

} // namespace

void read_area_file(area_class &area, FILE *stream, reading_log *log) {
  // The file is read into empty lists, so that a failed read can take back
  // all it made and leave the lists exactly as they were.
  area_lists before;
  before.area_string = area.area_string;
  area.area_string = nullptr;
  mob_list = nullptr;
  obj_list = nullptr;
  room_list = nullptr;
  help_list = nullptr;
  for (reset_class **head : reset_heads)
    *head = nullptr;
  kept_shops = nullptr;
  kept_specials = nullptr;
  if (log != nullptr) {
    log->entries.clear();
    log->texts.clear();
    // Offsets count from where the stream stands (one ftell per file).
    long start = ftell(stream);
    read_offset = start < 0 ? INT64_MIN / 2 : start;
  }
  try {
    read_blocks(area, stream, log);
  } catch (const parse_failure &) {
    if (log != nullptr) {
      log->entries.clear(); // its records are gone
      log->texts.clear();
    }
    destroy_list(mob_list);
    destroy_list(obj_list);
    destroy_list(room_list);
    destroy_list(help_list);
    for (reset_class **head : reset_heads)
      destroy_list(*head);
    destroy_kept_lines();
    kept_shops = before.shops;
    kept_specials = before.specials;
    free(area.area_string);
    area.area_string = before.area_string;
    mob_list = before.mobs;
    obj_list = before.objs;
    room_list = before.rooms;
    help_list = before.helps;
    for (int i = 0; i < 5; i++)
      *reset_heads[i] = before.resets[i];
    throw;
  }
  // Records read stand before those that were there (they are made at
  // the head); help entries and resets come after them.
  if (area.area_string == nullptr)
    area.area_string = before.area_string;
  else
    free(before.area_string);
  append_list(mob_list, before.mobs);
  append_list(obj_list, before.objs);
  append_list(room_list, before.rooms);
  help_class *read_helps = help_list;
  help_list = before.helps;
  append_list(help_list, read_helps);
  for (int i = 0; i < 5; i++) {
    reset_class *read_resets = *reset_heads[i];
    *reset_heads[i] = before.resets[i];
    append_list(*reset_heads[i], read_resets);
  }
  kept_shop_line *read_shops = kept_shops;
  kept_shops = before.shops;
  append_list(kept_shops, read_shops);
  kept_special_line *read_specials = kept_specials;
  kept_specials = before.specials;
  append_list(kept_specials, read_specials);
}

bool read_area_file(area_class &area, FILE *stream, parse_failure &failure,
                    reading_log *log) {
  try {
    read_area_file(area, stream, log);
    return true;
  } catch (const parse_failure &caught) {
    failure = caught;
    return false;
  }
}
