// Writes the open area as a Merc 2.x area file.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/records.h"
#include "area/reset_order.h"
#include "area/texts.h"
#include "console/files.h"

namespace {

// The file is made in a buffer of its own and handed to the stream in
// large pieces: a large area is tens of megabytes, and a formatted print
// for every field would cost more than the disk. Numbers are written as
// "%i" and "%lu" would write them.
class area_writer {
public:
  explicit area_writer(FILE *stream) : stream(stream) {}
  ~area_writer() { flush(); }
  area_writer(const area_writer &) = delete;
  area_writer &operator=(const area_writer &) = delete;

  area_writer &text(const char *text) { return bytes(text, strlen(text)); }
  area_writer &bytes(const char *from, size_t length) {
    while (length > 0) {
      if (used == sizeof buffer)
        flush();
      size_t part = std::min(length, sizeof buffer - used);
      memcpy(buffer + used, from, part);
      used += part;
      from += part;
      length -= part;
    }
    return *this;
  }
  area_writer &letter(char c) {
    if (used == sizeof buffer)
      flush();
    buffer[used++] = c;
    return *this;
  }
  area_writer &number(long value) {
    room_for(24);
    used = static_cast<size_t>(
        std::to_chars(buffer + used, buffer + sizeof buffer, value).ptr -
        buffer);
    return *this;
  }
  area_writer &flags(uint32_t value) {
    return number(static_cast<long>(value));
  }
  // A text on one line, for a comment: the reader skips a comment to the
  // end of its line, so a line break inside one would turn the rest of
  // the name into data.
  area_writer &on_one_line(const char *text) {
    for (const char *p = text; *p != '\0'; p++)
      letter(line_break_as_blank(*p));
    return *this;
  }

  bool succeeded() {
    flush();
    return !failed && fflush(stream) == 0 && !ferror(stream);
  }

private:
  void room_for(size_t length) {
    if (sizeof buffer - used < length)
      flush();
  }
  void flush() {
    if (used > 0 && fwrite(buffer, 1, used, stream) != used)
      failed = true;
    used = 0;
  }

  FILE *stream;
  bool failed = false;
  size_t used = 0;
  char buffer[1 << 16];
};

const char *text_of(const char *text) {
  return text_or_empty(text);
}

// A dice word as the game reads it; a record made here has none yet.
const char *dice(const char *word) {
  // The dice words stand in the middle of a line of five fields; an empty one would shift those
  // after it when the line is read back.
  return text_absent(word) ? "0d0+0" : word;
}

// The names that the reset comments show, looked up by vnum with the
// record nearer the head winning. Built once per write: a walk of the
// lists for every reset line would make saving quadratic.
// The names are taken as the records are written, each list walked
// once.
class comment_names {
public:
  comment_names()
      : mobiles(table_size, nullptr), objects(table_size, nullptr),
        rooms(table_size, nullptr) {}
  void take(const mob_class &mob) {
    take(mobiles, mob.vnum, mob.short_description);
  }
  void take(const obj_class &obj) {
    take(objects, obj.vnum, obj.short_description);
  }
  void take(const room_class &room) { take(rooms, room.vnum, room.title); }
  void mobile(area_writer &out, int16_t vnum) const {
    name(out, mobiles, vnum);
  }
  void object(area_writer &out, int16_t vnum) const {
    name(out, objects, vnum);
  }
  void room(area_writer &out, int16_t vnum) const { name(out, rooms, vnum); }

private:
  static const size_t table_size = 65536;
  using table = std::vector<const char *>; // null: no record of that vnum
  static void take(table &names, int16_t vnum, const char *name) {
    const char *&slot = names[static_cast<uint16_t>(vnum)];
    if (slot == nullptr)
      slot = text_or_empty(name);
  }
  static void name(area_writer &out, const table &names, int16_t vnum) {
    const char *found = names[static_cast<uint16_t>(vnum)];
    if (found == nullptr)
      out.text("??????");
    else
      out.on_one_line(found);
  }
  table mobiles, objects, rooms;
};

void write_helps(area_writer &out) {
  if (help_list == nullptr)
    return;
  out.text("\n\n#HELPS\n");
  for (help_class *help = help_list; help != nullptr; help = help->next)
    out.number(help->level)
        .letter(' ')
        .text(text_of(help->keywords))
        .text("~\n")
        .text(text_of(help->text))
        .text("\n~\n");
  out.text("0 $~\n");
}

// The next record is asked for while this one is written.
void fetch(const void *record) {
  if (record != nullptr)
    __builtin_prefetch(record);
}

void write_mobiles(area_writer &out, comment_names &names) {
  out.text("\n\n#MOBILES\n");
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next) {
    fetch(mob->next);
    names.take(*mob);
    out.letter('#').number(mob->vnum).letter('\n');
    out.text(text_of(mob->names)).text("~\n");
    out.text(text_of(mob->short_description)).text("~\n");
    out.text(text_of(mob->long_description)).text("\n~\n");
    out.text(text_of(mob->look_description)).text("\n~\n");
    out.flags(mob->action_flags)
        .letter(' ')
        .flags(mob->affect_flags)
        .letter(' ')
        .number(mob->alignment)
        .text(" S\n");
    out.number(mob->level)
        .letter(' ')
        .number(mob->hitroll)
        .letter(' ')
        .number(mob->armor)
        .letter(' ')
        .text(dice(mob->hit_dice))
        .letter(' ')
        .text(dice(mob->damage_dice))
        .letter('\n');
    out.number(mob->gold).letter(' ').number(mob->experience).letter('\n');
    out.number(mob->position)
        .letter(' ')
        .number(mob->default_position)
        .letter(' ')
        .number(mob->sex)
        .letter('\n');
  }
}

void write_extra_descriptions(area_writer &out, const extra_desc *extra) {
  for (; extra != nullptr; extra = extra->next)
    out.text("E\n")
        .text(text_of(extra->keywords))
        .text("~\n")
        .text(text_of(extra->description))
        .text("\n~\n");
}

void write_objects(area_writer &out, comment_names &names) {
  out.text("#0\n\n\n#OBJECTS\n");
  for (obj_class *obj = obj_list; obj != nullptr; obj = obj->next) {
    fetch(obj->next);
    names.take(*obj);
    out.letter('#').number(obj->vnum).letter('\n');
    out.text(text_of(obj->names)).text("~\n");
    out.text(text_of(obj->short_description)).text("~\n");
    out.text(text_of(obj->long_description)).text("~\n");
    out.text(text_of(obj->action_description)).text("~\n");
    out.number(obj->item_type)
        .letter(' ')
        .flags(obj->object_flags)
        .letter(' ')
        .flags(obj->wear_flags)
        .letter('\n');
    out.number(obj->values[0])
        .letter(' ')
        .number(obj->values[1])
        .letter(' ')
        .number(obj->values[2])
        .letter(' ')
        .number(obj->values[3])
        .letter('\n');
    out.number(obj->weight)
        .letter(' ')
        .number(obj->cost)
        .letter(' ')
        .number(obj->cost_per_day)
        .letter('\n');
    for (apply_entry *apply = obj->applies; apply != nullptr;
         apply = apply->next)
      out.text("A\n")
          .number(apply->location)
          .letter(' ')
          .number(apply->modifier)
          .letter('\n');
    write_extra_descriptions(out, obj->extra_descriptions);
  }
}

void write_rooms(area_writer &out, comment_names &names) {
  out.text("#0\n\n\n#ROOMS\n");
  for (room_class *room = room_list; room != nullptr; room = room->next) {
    fetch(room->next);
    names.take(*room);
    out.letter('#').number(room->vnum).letter('\n');
    out.text(text_of(room->title)).text("~\n");
    out.text(text_of(room->description)).text("\n~\n");
    out.number(room->vnum / 100)
        .letter(' ')
        .flags(room->room_flags)
        .letter(' ')
        .number(room->sector_type)
        .letter('\n');
    for (int direction = 0; direction < 6; direction++) {
      const exit_entry &exit = room->exits[direction];
      if (exit.to_room <= 0 && exit.description == nullptr)
        continue;
      out.letter('D').number(direction).letter('\n');
      out.text(text_of(exit.description)).text("\n~\n");
      out.text(text_of(exit.keywords)).text("~\n");
      out.number(exit.door_type)
          .letter(' ')
          .number(exit.key)
          .letter(' ')
          .number(exit.to_room)
          .letter('\n');
    }
    write_extra_descriptions(out, room->extra_descriptions);
    out.text("S\n");
  }
}

void write_reset(area_writer &out, const comment_names &names,
                 const reset_class *reset) {
  out.letter(reset->command)
      .letter(' ')
      .number(reset->if_flag)
      .letter(' ')
      .number(reset->arg1)
      .letter(' ')
      .number(reset->arg2)
      .letter(' ');
  switch (reset->command) {
  case 'M':
    out.number(reset->arg3).text("  * ");
    names.mobile(out, reset->arg1);
    out.text(" -> ");
    names.room(out, reset->arg3);
    out.letter('\n');
    break;
  case 'O':
    out.number(reset->arg3).text("  * ");
    names.object(out, reset->arg1);
    out.text(" -> ");
    names.room(out, reset->arg3);
    out.letter('\n');
    break;
  case 'P':
    out.number(reset->arg3).text("  * ");
    names.object(out, reset->arg1);
    out.text(" -> ");
    names.object(out, reset->arg3);
    out.letter('\n');
    break;
  case 'E':
    out.number(reset->arg3).text("  * ");
    names.object(out, reset->arg1);
    out.letter('\n');
    break;
  case 'D':
    out.number(reset->arg3).text("  * ");
    names.room(out, reset->arg1);
    out.letter('\n');
    break;
  case 'G':
    out.text(" * ");
    names.object(out, reset->arg1);
    out.letter('\n');
    break;
  case 'R':
    out.text(" * ");
    names.room(out, reset->arg1);
    out.letter('\n');
    break;
  default:
    out.number(reset->arg3).letter('\n');
    break;
  }
}

void write_resets(area_writer &out, const comment_names &names) {
  out.text("#0\n\n\n#RESETS\n");
  for (const reset_class *reset : resets_in_written_order())
    write_reset(out, names, reset);
}

void write_shop_numbers(area_writer &out, int16_t keeper,
                        const shop_entry &shop) {
  out.number(keeper).text("  ");
  for (int i = 0; i < 5; i++)
    out.number(shop.buy_types[i]).letter(' ');
  out.letter(' ')
      .number(shop.profit_buy)
      .letter(' ')
      .number(shop.profit_sell)
      .text("  ")
      .number(shop.open_hour)
      .letter(' ')
      .number(shop.close_hour);
}

void write_shops(area_writer &out) {
  out.text("S\n\n\n#SHOPS\n");
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next) {
    const shop_entry *shop = mob->shop;
    if (shop == nullptr)
      continue;
    write_shop_numbers(out, mob->vnum, *shop);
    out.text("  * ").on_one_line(text_of(mob->short_description)).letter('\n');
  }
  // Lines for other files' keepers, and second lines, as they were read.
  for (const kept_shop_line *kept = kept_shops; kept != nullptr;
       kept = kept->next) {
    write_shop_numbers(out, kept->keeper, kept->shop);
    if (text_absent(kept->comment))
      out.letter('\n');
    else
      out.text("  ").text(kept->comment).letter('\n');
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
  out.text("0\n\n\n#SPECIALS\n");
  // An empty name is no special function: written, the line would read
  // back with the comment's "*" as the name.
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (!text_absent(mob->special_function))
      out.text("M ")
          .number(mob->vnum)
          .letter(' ')
          .text(special_word(mob->special_function).c_str())
          .text("  * ")
          .on_one_line(text_of(mob->short_description))
          .letter('\n');
  for (const kept_special_line *kept = kept_specials; kept != nullptr;
       kept = kept->next) {
    out.text("M ")
        .number(kept->vnum)
        .letter(' ')
        .text(special_word(text_of(kept->name)).c_str());
    if (text_absent(kept->comment))
      out.letter('\n');
    else
      out.text("  ").text(kept->comment).letter('\n');
  }
  out.text("S\n\n#$\n\n");
}

void show_failure(area_class &area, const char *message) {
  area.message_box(message);
}

} // namespace

bool write_area_stream(area_class &area, FILE *stream) {
  area_writer out(stream);
  out.text("\n#AREA ").text(text_of(area.area_string)).text("~\n");
  write_helps(out);
  comment_names names;
  write_mobiles(out, names);
  write_objects(out, names);
  write_rooms(out, names);
  write_resets(out, names);
  write_shops(out);
  write_specials(out);
  return out.succeeded();
}

bool write_area_file(area_class &area, const char *file_name,
                     link_handling links) {
  // The area goes to a new file that replaces the old one only when it is
  // whole and on the disk, so a failed save never costs the saved file.
  file_replacement replacement;
  // The null test comes first, so the begin never sees a null name. On either failure no
  // replacement is under way and there is nothing to abort.
  if (file_name == nullptr ||
      !file_replace_begin(replacement, file_name, links)) {
    show_failure(area, "\n File Couldn't be Opened.  Not Saved.");
    return false;
  }
  // Only a completely written stream is committed. An incomplete one is aborted, and a commit that
  // fails gets no abort after it; both end in the same message below.
  bool written = write_area_stream(area, replacement.stream);
  if (written)
    written = file_replace_commit(replacement);
  else
    file_replace_abort(replacement);
  if (!written)
    show_failure(area, "\n File Couldn't be Written.  Not Saved.");
  return written;
}

// An area without a file name is not handled here: write_area_file refuses the null with a message
// and returns false.
bool save_area(area_class &area) {
  return write_area_file(area, area.file_name);
}
