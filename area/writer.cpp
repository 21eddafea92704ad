// Writes the open area as a Merc 2.x area file.
#include <cstdarg>
#include <cstring>
#include <string>
#include <unordered_map>

#include "area/area_file.h"
#include "area/records.h"
#include "area/reset_order.h"
#include "area/texts.h"
#include "console/files.h"

namespace {

// Remembers whether any write of the file failed, so that the record
// writers stay plain sequences of format strings.
class area_writer {
public:
  explicit area_writer(FILE *stream) : stream(stream) {}

  void put(const char *format, ...) __attribute__((format(printf, 2, 3))) {
    va_list arguments;
    va_start(arguments, format);
    if (vfprintf(stream, format, arguments) < 0)
      failed = true;
    va_end(arguments);
  }

  bool succeeded() { return !failed && fflush(stream) == 0 && !ferror(stream); }

private:
  FILE *stream;
  bool failed = false;
};

unsigned long flags(uint32_t value) {
  return value;
}

// A name as it may stand in a comment: the reader skips a comment to the
// end of its line, so a line break inside one would turn the rest of the
// name into data.
std::string comment(const char *text) {
  return on_one_line(text_or_empty(text));
}

// A dice word as the game reads it; a record made here has none yet.
const char *dice(const char *word) {
  return text_absent(word) ? "0d0+0" : word;
}

// The names that the reset comments show, looked up by vnum with the
// record nearer the head winning. Built once per write: a walk of the
// lists for every reset line would make saving quadratic.
class comment_names {
public:
  comment_names() {
    for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
      mobiles.emplace(mob->vnum, mob->short_description);
    for (obj_class *obj = obj_list; obj != nullptr; obj = obj->next)
      objects.emplace(obj->vnum, obj->short_description);
    for (room_class *room = room_list; room != nullptr; room = room->next)
      rooms.emplace(room->vnum, room->title);
  }
  std::string mobile(int16_t vnum) const { return name(mobiles, vnum); }
  std::string object(int16_t vnum) const { return name(objects, vnum); }
  std::string room(int16_t vnum) const { return name(rooms, vnum); }

private:
  using table = std::unordered_map<int16_t, const char *>;
  static std::string name(const table &names, int16_t vnum) {
    auto it = names.find(vnum);
    if (it == names.end())
      return "??????";
    return comment(it->second);
  }
  table mobiles, objects, rooms;
};

void write_helps(area_writer &out) {
  if (help_list == nullptr)
    return;
  out.put("\n\n#HELPS\n");
  for (help_class *help = help_list; help != nullptr; help = help->next)
    out.put("%i %s~\n%s\n~\n", help->level, text_or_empty(help->keywords),
            text_or_empty(help->text));
  out.put("0 $~\n");
}

void write_mobiles(area_writer &out) {
  out.put("\n\n#MOBILES\n");
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next) {
    out.put("#%i\n", mob->vnum);
    out.put("%s~\n", text_or_empty(mob->names));
    out.put("%s~\n", text_or_empty(mob->short_description));
    out.put("%s\n~\n", text_or_empty(mob->long_description));
    out.put("%s\n~\n", text_or_empty(mob->look_description));
    out.put("%lu %lu %i S\n", flags(mob->action_flags),
            flags(mob->affect_flags), mob->alignment);
    out.put("%i %i %i %s %s\n", mob->level, static_cast<int>(mob->hitroll),
            static_cast<int>(mob->armor), dice(mob->hit_dice),
            dice(mob->damage_dice));
    out.put("%i %i\n", static_cast<int>(mob->gold),
            static_cast<int>(mob->experience));
    out.put("%i %i %i\n", static_cast<int>(mob->position),
            static_cast<int>(mob->default_position), mob->sex);
  }
}

void write_extra_descriptions(area_writer &out, const extra_desc *extra) {
  for (; extra != nullptr; extra = extra->next)
    out.put("E\n%s~\n%s\n~\n", text_or_empty(extra->keywords),
            text_or_empty(extra->description));
}

void write_objects(area_writer &out) {
  out.put("#0\n\n\n#OBJECTS\n");
  for (obj_class *obj = obj_list; obj != nullptr; obj = obj->next) {
    out.put("#%i\n%s~\n%s~\n%s~\n%s~\n%i %lu %lu\n%i %i %i %i\n%i %i %i\n",
            obj->vnum, text_or_empty(obj->names),
            text_or_empty(obj->short_description),
            text_or_empty(obj->long_description),
            text_or_empty(obj->action_description), obj->item_type,
            flags(obj->object_flags), flags(obj->wear_flags), obj->values[0],
            obj->values[1], obj->values[2], obj->values[3], obj->weight,
            static_cast<int>(obj->cost), static_cast<int>(obj->cost_per_day));
    for (apply_entry *apply = obj->applies; apply != nullptr;
         apply = apply->next)
      out.put("A\n%i %i\n", apply->location, apply->modifier);
    write_extra_descriptions(out, obj->extra_descriptions);
  }
}

void write_rooms(area_writer &out) {
  out.put("#0\n\n\n#ROOMS\n");
  for (room_class *room = room_list; room != nullptr; room = room->next) {
    out.put("#%i\n%s~\n%s\n~\n%i %lu %i\n", room->vnum,
            text_or_empty(room->title), text_or_empty(room->description),
            room->vnum / 100, flags(room->room_flags), room->sector_type);
    for (int direction = 0; direction < 6; direction++) {
      const exit_entry &exit = room->exits[direction];
      if (exit.to_room <= 0 && exit.description == nullptr)
        continue;
      out.put("D%i\n%s\n~\n%s~\n%i %i %i\n", direction,
              text_or_empty(exit.description), text_or_empty(exit.keywords),
              exit.door_type, exit.key, exit.to_room);
    }
    write_extra_descriptions(out, room->extra_descriptions);
    out.put("S\n");
  }
}

void write_reset(area_writer &out, const comment_names &names,
                 const reset_class *reset) {
  out.put("%c %i %i %i ", reset->command, static_cast<int>(reset->if_flag),
          reset->arg1, reset->arg2);
  switch (reset->command) {
  case 'M':
    out.put("%i  * %s -> %s\n", reset->arg3, names.mobile(reset->arg1).c_str(),
            names.room(reset->arg3).c_str());
    break;
  case 'O':
    out.put("%i  * %s -> %s\n", reset->arg3, names.object(reset->arg1).c_str(),
            names.room(reset->arg3).c_str());
    break;
  case 'P':
    out.put("%i  * %s -> %s\n", reset->arg3, names.object(reset->arg1).c_str(),
            names.object(reset->arg3).c_str());
    break;
  case 'E':
    out.put("%i  * %s\n", reset->arg3, names.object(reset->arg1).c_str());
    break;
  case 'D':
    out.put("%i  * %s\n", reset->arg3, names.room(reset->arg1).c_str());
    break;
  case 'G':
    out.put(" * %s\n", names.object(reset->arg1).c_str());
    break;
  case 'R':
    out.put(" * %s\n", names.room(reset->arg1).c_str());
    break;
  default:
    out.put("%i\n", reset->arg3);
    break;
  }
}

void write_resets(area_writer &out) {
  out.put("#0\n\n\n#RESETS\n");
  comment_names names;
  for (const reset_class *reset : resets_in_written_order())
    write_reset(out, names, reset);
}

void write_shops(area_writer &out) {
  out.put("S\n\n\n#SHOPS\n");
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next) {
    const shop_entry *shop = mob->shop;
    if (shop == nullptr)
      continue;
    out.put("%i  %i %i %i %i %i  %i %i  %i %i  * %s\n", mob->vnum,
            shop->buy_types[0], shop->buy_types[1], shop->buy_types[2],
            shop->buy_types[3], shop->buy_types[4], shop->profit_buy,
            shop->profit_sell, shop->open_hour, shop->close_hour,
            comment(mob->short_description).c_str());
  }
  // Lines for other files' keepers, and second lines, as they were read.
  for (const kept_shop_line *kept = kept_shops; kept != nullptr;
       kept = kept->next) {
    const shop_entry &shop = kept->shop;
    out.put("%i  %i %i %i %i %i  %i %i  %i %i", kept->keeper, shop.buy_types[0],
            shop.buy_types[1], shop.buy_types[2], shop.buy_types[3],
            shop.buy_types[4], shop.profit_buy, shop.profit_sell,
            shop.open_hour, shop.close_hour);
    if (text_absent(kept->comment))
      out.put("\n");
    else
      out.put("  %s\n", kept->comment);
  }
}

// A special function's name as one word of the file: a name that holds a
// blank, or starts with a quote, reads back only within quotes (the
// reader and the server take a quoted word whole).
std::string special_word(const char *name) {
  bool plain = *name != '\'' && *name != '"';
  for (const char *p = name; plain && *p != '\0'; p++)
    plain = !is_blank(static_cast<unsigned char>(*p));
  if (plain)
    return name;
  char quote = strchr(name, '\'') == nullptr ? '\'' : '"';
  return quote + std::string(name) + quote;
}

void write_specials(area_writer &out) {
  out.put("0\n\n\n#SPECIALS\n");
  // An empty name is no special function: written, the line would read
  // back with the comment's "*" as the name.
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (!text_absent(mob->special_function))
      out.put("M %i %s  * %s\n", mob->vnum,
              special_word(mob->special_function).c_str(),
              comment(mob->short_description).c_str());
  for (const kept_special_line *kept = kept_specials; kept != nullptr;
       kept = kept->next) {
    std::string name = special_word(text_or_empty(kept->name));
    if (text_absent(kept->comment))
      out.put("M %i %s\n", kept->vnum, name.c_str());
    else
      out.put("M %i %s  %s\n", kept->vnum, name.c_str(), kept->comment);
  }
  out.put("S\n\n#$\n\n");
}

void show_failure(area_class &area, const char *message) {
  area.message_box(message);
}

} // namespace

bool write_area_stream(area_class &area, FILE *stream) {
  area_writer out(stream);
  out.put("\n#AREA %s~\n", text_or_empty(area.area_string));
  write_helps(out);
  write_mobiles(out);
  write_objects(out);
  write_rooms(out);
  write_resets(out);
  write_shops(out);
  write_specials(out);
  return out.succeeded();
}

bool write_area_file(area_class &area, const char *file_name,
                     link_handling links) {
  // The area goes to a new file that replaces the old one only when it is
  // whole and on the disk, so a failed save never costs the saved file.
  file_replacement replacement;
  if (file_name == nullptr ||
      !file_replace_begin(replacement, file_name, links)) {
    show_failure(area, "\n File Couldn't be Opened.  Not Saved.");
    return false;
  }
  bool written = write_area_stream(area, replacement.stream);
  if (written)
    written = file_replace_commit(replacement);
  else
    file_replace_abort(replacement);
  if (!written)
    show_failure(area, "\n File Couldn't be Written.  Not Saved.");
  return written;
}

bool save_area(area_class &area) {
  return write_area_file(area, area.file_name);
}
