#include "area/planned_edits.h"

#include <cstdio>

#include "area/records.h"
#include "area/texts.h"
#include "area/world.h"

namespace {

const char *const direction_words[] = {"North", "East", "South",
                                       "West",  "Up",   "Down"};

const char *direction_word(int16_t direction) {
  return direction >= 0 && direction < 6 ? direction_words[direction] : "?";
}

bool is_exit_edit(edit_kind kind) {
  return kind == edit_kind::add_exit || kind == edit_kind::remove_exit;
}

// The file's own line end: one of CR LF if its first line has it.
std::string line_end_of(const std::string &bytes) {
  size_t feed = bytes.find('\n');
  return feed != std::string::npos && feed > 0 && bytes[feed - 1] == '\r'
             ? "\r\n"
             : "\n";
}

std::string with_line_end(const std::string &text, const std::string &end) {
  if (end == "\n")
    return text;
  std::string result;
  for (char c : text) {
    if (c == '\n')
      result += end;
    else
      result.push_back(c);
  }
  return result;
}

bool line_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The start of the line the byte stands on when only blanks stand before
// it there; else the byte itself.
size_t line_start(const std::string &bytes, size_t at) {
  size_t start = at;
  while (start > 0 && line_blank(bytes[start - 1]))
    start--;
  return start == 0 || bytes[start - 1] == '\n' ? start : at;
}

// The byte after the line break that ends the byte's line when only
// blanks follow it there; else the byte itself.
size_t after_line(const std::string &bytes, size_t at) {
  size_t end = at;
  while (end < bytes.size() && line_blank(bytes[end]))
    end++;
  if (end == bytes.size())
    return end;
  return bytes[end] == '\n' ? end + 1 : at;
}

// The text as whole lines at the place: a line break first when the place
// is within a line.
void insert_lines(std::string &bytes, size_t at, const std::string &lines,
                  const std::string &end) {
  std::string text = lines;
  if (at > 0 && bytes[at - 1] != '\n')
    text = end + text;
  bytes.insert(at, text);
}

size_t place(int32_t offset) {
  return static_cast<size_t>(offset);
}

std::string exit_lines(const planned_edit &edit, const std::string &end) {
  char numbers[48];
  snprintf(numbers, sizeof numbers, "%i %i %i\n", edit.door_type, edit.key,
           edit.to_room);
  return with_line_end("D" + std::to_string(edit.direction) + "\n" +
                           edit.description + "\n~\n" + edit.keywords + "~\n" +
                           numbers,
                       end);
}

std::string door_reset_line(const planned_edit &edit, const room_class &room,
                            const std::string &end) {
  char numbers[48];
  snprintf(numbers, sizeof numbers, "D 0 %i %i %i  * ", edit.room,
           edit.direction, edit.state);
  return numbers + on_one_line(text_or_empty(room.title)) + end;
}

bool same_text(const char *held, const std::string &wanted) {
  std::string text = text_or_empty(held);
  if (blank_text(text.c_str()) && blank_text(wanted.c_str()))
    return true;
  return text == wanted;
}

// The exit as the change expects to find it.
bool exit_is(const exit_entry &exit, const planned_edit &edit) {
  return exit.to_room == edit.to_room && exit.door_type == edit.door_type &&
         exit.key == edit.key && same_text(exit.keywords, edit.keywords) &&
         same_text(exit.description, edit.description);
}

bool exit_unused(const exit_entry &exit) {
  return exit.to_room <= 0 && exit.door_type == 0 &&
         (exit.description == nullptr || blank_text(exit.description));
}

// The file as the bytes now read: its log and records.
struct reading_of {
  world_area file;
  bool read = false;
  explicit reading_of(const std::string &bytes) {
    read = read_area_bytes(file, bytes);
  }
  const std::vector<read_entry> &entries() const { return file.log.entries; }
  // The room's entry, and the #ROOMS block it stands in.
  bool find_room(int16_t vnum, size_t &room, size_t &block) const {
    size_t last_block = SIZE_MAX;
    for (size_t e = 0; e < entries().size(); e++) {
      const read_entry &entry = entries()[e];
      if (entry.what == read_entry::kind::block)
        last_block = e;
      if (entry.what == read_entry::kind::room && entry.vnum == vnum &&
          entry.room != nullptr && entry.start_at >= 0 && entry.end_at >= 0) {
        room = e;
        block = last_block;
        return true;
      }
    }
    return false;
  }
  // The first door reset of the room's exit, SIZE_MAX for none.
  size_t door_reset(int16_t room, int16_t direction) const {
    for (size_t e = 0; e < entries().size(); e++) {
      const read_entry &entry = entries()[e];
      if (entry.what == read_entry::kind::reset && entry.reset != nullptr &&
          entry.reset->command == 'D' && entry.reset->arg1 == room &&
          entry.reset->arg2 == direction)
        return e;
    }
    return SIZE_MAX;
  }
};

// Where the room's exit of the direction goes, as builders write them:
// before its first exit of a higher direction, else after its last exit,
// else before its extra descriptions and its "S".
size_t new_exit_place(const std::string &bytes, const read_entry &room,
                      int16_t direction) {
  int32_t first_higher = -1, last_end = -1;
  for (int d = 0; d < 6; d++) {
    if (room.exit_at[d] < 0)
      continue;
    if (d > direction && (first_higher < 0 || room.exit_at[d] < first_higher))
      first_higher = room.exit_at[d];
    const number_place &to = room.exit_room_at[d];
    if (to.offset >= 0 && to.offset + to.length > last_end)
      last_end = to.offset + to.length;
  }
  if (first_higher >= 0)
    return line_start(bytes, place(first_higher));
  if (last_end >= 0)
    return after_line(bytes, place(last_end));
  return line_start(bytes,
                    place(room.extra_at >= 0 ? room.extra_at : room.end_at));
}

// The bytes of the exit's lines: from its "D" to the end of its line of
// numbers.
bool exit_range(const std::string &bytes, const read_entry &room,
                int16_t direction, size_t &from, size_t &to) {
  const number_place &last = room.exit_room_at[direction];
  if (room.exit_at[direction] < 0 || last.offset < 0)
    return false;
  from = line_start(bytes, place(room.exit_at[direction]));
  to = after_line(bytes, place(last.offset + last.length));
  return true;
}

// A door reset goes at the head of the #RESETS that follows the room's
// #ROOMS, or right after one of its 'D' lines that no 'G' or 'E' follows:
// a line within an M's group would stand between the mobile and what it
// is given. Without such a block, a new one follows the #ROOMS.
void insert_door_reset(std::string &bytes, const reading_of &reading,
                       size_t rooms_block, const std::string &line,
                       const std::string &end) {
  const auto &entries = reading.entries();
  size_t resets = SIZE_MAX;
  for (size_t e = rooms_block + 1; e < entries.size() && resets == SIZE_MAX;
       e++)
    if (entries[e].what == read_entry::kind::block &&
        entries[e].word == "RESETS")
      resets = e;
  if (resets == SIZE_MAX) {
    size_t at = after_line(bytes, place(entries[rooms_block].end_at));
    insert_lines(bytes, at, end + end + "#RESETS" + end + line + "S" + end,
                 end);
    return;
  }
  size_t at = after_line(bytes, place(entries[resets].name_end_at));
  for (size_t e = resets + 1;
       e < entries.size() && entries[e].what == read_entry::kind::reset; e++) {
    const reset_class *reset = entries[e].reset;
    if (reset == nullptr || reset->command != 'D' || entries[e].end_at < 0)
      continue;
    bool next_in_group = false;
    if (e + 1 < entries.size() &&
        entries[e + 1].what == read_entry::kind::reset &&
        entries[e + 1].reset != nullptr)
      next_in_group = entries[e + 1].reset->command == 'G' ||
                      entries[e + 1].reset->command == 'E';
    if (!next_in_group)
      at = place(entries[e].end_at);
  }
  insert_lines(bytes, at, line, end);
}

// Makes one change in the bytes, or says why it does not fit.
bool make_edit(std::string &bytes, const reading_of &reading,
               planned_edit &edit, std::string &why) {
  size_t room_index = 0, block = 0;
  if (!reading.find_room(edit.room, room_index, block)) {
    why = "Room Gone";
    return false;
  }
  const read_entry &room = reading.entries()[room_index];
  const exit_entry &exit = room.room->exits[edit.direction];
  std::string end = line_end_of(bytes);
  size_t from = 0, to = 0;
  switch (edit.kind) {
  case edit_kind::add_exit: {
    std::string lines = edit.lines.empty() ? exit_lines(edit, end) : edit.lines;
    if (exit_range(bytes, room, edit.direction, from, to)) {
      if (!exit_unused(exit)) {
        why = "Exit Used Now";
        return false;
      }
      // Lines of an exit that leads nowhere and shows nothing: the new
      // exit takes their place, as the server would read it over them.
      bytes.replace(from, to - from, lines);
    } else {
      insert_lines(bytes, new_exit_place(bytes, room, edit.direction), lines,
                   end);
    }
    edit.lines = lines;
    return true;
  }
  case edit_kind::remove_exit:
    if (!exit_range(bytes, room, edit.direction, from, to)) {
      why = "Exit Gone";
      return false;
    }
    if (!exit_is(exit, edit)) {
      why = "Exit Changed";
      return false;
    }
    edit.lines = bytes.substr(from, to - from);
    bytes.erase(from, to - from);
    return true;
  case edit_kind::add_door_reset: {
    if (room.exit_at[edit.direction] < 0 || exit_unused(exit)) {
      why = "Exit Gone";
      return false;
    }
    // The server refuses the world for a door reset on an exit that is
    // no door.
    if (exit.door_type != 1 && exit.door_type != 2) {
      why = "Exit Has No Door";
      return false;
    }
    if (reading.door_reset(edit.room, edit.direction) != SIZE_MAX) {
      why = "Door Reset There";
      return false;
    }
    if (block == SIZE_MAX) {
      why = "Room Gone";
      return false;
    }
    std::string line = edit.lines.empty()
                           ? door_reset_line(edit, *room.room, end)
                           : edit.lines;
    insert_door_reset(bytes, reading, block, line, end);
    edit.lines = line;
    return true;
  }
  case edit_kind::remove_door_reset: {
    size_t e = reading.door_reset(edit.room, edit.direction);
    if (e == SIZE_MAX) {
      why = "Door Reset Gone";
      return false;
    }
    const read_entry &line = reading.entries()[e];
    if (line.reset->arg3 != edit.state || line.start_at < 0 ||
        line.end_at < 0) {
      why = "Door Reset Changed";
      return false;
    }
    from = line_start(bytes, place(line.start_at));
    to = place(line.end_at);
    edit.lines = bytes.substr(from, to - from);
    bytes.erase(from, to - from);
    return true;
  }
  }
  return false;
}

} // namespace

bool same_edit(const planned_edit &a, const planned_edit &b) {
  if (a.kind != b.kind || a.room != b.room || a.direction != b.direction)
    return false;
  if (is_exit_edit(a.kind))
    return a.to_room == b.to_room && a.door_type == b.door_type &&
           a.key == b.key && a.keywords == b.keywords &&
           a.description == b.description;
  return a.state == b.state;
}

planned_edit reverse_edit(const planned_edit &made) {
  planned_edit reverse = made;
  switch (made.kind) {
  case edit_kind::add_exit:
    reverse.kind = edit_kind::remove_exit;
    reverse.lines.clear();
    break;
  case edit_kind::add_door_reset:
    reverse.kind = edit_kind::remove_door_reset;
    reverse.lines.clear();
    break;
  case edit_kind::remove_exit:
    reverse.kind = edit_kind::add_exit; // the lines it took out go back
    break;
  case edit_kind::remove_door_reset:
    reverse.kind = edit_kind::add_door_reset;
    break;
  }
  return reverse;
}

std::string edit_words(const planned_edit &edit) {
  std::string room = "#" + std::to_string(edit.room);
  if (is_exit_edit(edit.kind))
    return std::string("the Exit ") + direction_word(edit.direction) + " of " +
           room;
  return "the Door Reset of " + room + " " + direction_word(edit.direction);
}

edited_bytes with_edits(const std::string &bytes,
                        const std::vector<planned_edit> &edits) {
  edited_bytes edited;
  edited.bytes = bytes;
  for (const planned_edit &wanted : edits) {
    planned_edit edit = wanted;
    std::string why;
    // Read again after every change: the places of what follows moved.
    reading_of reading(edited.bytes);
    if (!reading.read)
      why = "File Does not Read";
    else if (edit.direction < 0 || edit.direction > 5)
      why = "No Such Exit";
    else if (make_edit(edited.bytes, reading, edit, why))
      why.clear();
    if (why.empty())
      edited.made.push_back(std::move(edit));
    else
      edited.skipped.push_back(skipped_edit{wanted, why});
  }
  return edited;
}
