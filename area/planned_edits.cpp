#include "area/planned_edits.h"

#include <algorithm>
#include <cstdio>

#include "area/item_types.h"
#include "area/records.h"
#include "area/texts.h"
#include "area/world.h"

namespace {

const char *const direction_words[] = {"North", "East", "South",
                                       "West",  "Up",   "Down"};

const char *direction_word(int16_t direction) {
  return direction >= 0 && direction < 6 ? direction_words[direction] : "?";
}

// The changes that work on a room's exit or its door reset.
bool is_room_edit(edit_kind kind) {
  switch (kind) {
  case edit_kind::remove_reset:
  case edit_kind::remove_shop_line:
  case edit_kind::remove_special_line:
    return false;
  default:
    return true;
  }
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

size_t place_end(const number_place &number) {
  return place(number.offset) + static_cast<size_t>(number.length);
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
  // The entries of the kind, in file order.
  std::vector<size_t> all_of(read_entry::kind what) const {
    std::vector<size_t> found;
    for (size_t e = 0; e < entries().size(); e++)
      if (entries()[e].what == what)
        found.push_back(e);
    return found;
  }
  // The first block of the name, SIZE_MAX for none.
  size_t block_named(const char *word) const {
    for (size_t e = 0; e < entries().size(); e++)
      if (entries()[e].what == read_entry::kind::block &&
          entries()[e].word == word)
        return e;
    return SIZE_MAX;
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

// Bytes to put in place of others; several are made from the last one
// on, so that the places of those before stay valid.
struct replacement {
  size_t at, length;
  std::string with;
};

void replace_all(std::string &bytes, std::vector<replacement> list) {
  std::stable_sort(
      list.begin(), list.end(),
      [](const replacement &a, const replacement &b) { return a.at > b.at; });
  for (const replacement &r : list)
    bytes.replace(r.at, r.length, r.with);
}

bool placed(const number_place &place, const std::string &bytes) {
  return place.offset >= 0 && place.length >= 0 &&
         place_end(place) <= bytes.size();
}

replacement number_replacement(const number_place &place, int value) {
  return replacement{static_cast<size_t>(place.offset),
                     static_cast<size_t>(place.length), std::to_string(value)};
}

std::string bytes_at(const std::string &bytes, const number_place &place) {
  return bytes.substr(static_cast<size_t>(place.offset),
                      static_cast<size_t>(place.length));
}

// The kinds of lines a removal takes out, and the block they stand in.
read_entry::kind line_kind(edit_kind kind) {
  switch (kind) {
  case edit_kind::remove_shop_line:
    return read_entry::kind::shop;
  case edit_kind::remove_special_line:
    return read_entry::kind::special;
  default:
    return read_entry::kind::reset;
  }
}

const char *line_block(edit_kind kind) {
  switch (kind) {
  case edit_kind::remove_shop_line:
    return "SHOPS";
  case edit_kind::remove_special_line:
    return "SPECIALS";
  default:
    return "RESETS";
  }
}

bool line_is(const read_entry &entry, const planned_edit &edit) {
  switch (edit.kind) {
  case edit_kind::remove_shop_line:
  case edit_kind::remove_special_line:
    return entry.vnum == edit.mobile;
  default: {
    const reset_class *reset = entry.reset;
    return reset != nullptr && reset->command == edit.letter &&
           reset->arg1 == edit.arg1 && reset->arg2 == edit.arg2 &&
           reset->arg3 == edit.arg3;
  }
  }
}

// The whole lines of an entry: from the start of its line to the byte
// after its line break.
bool entry_range(const std::string &bytes, const read_entry &entry,
                 size_t &from, size_t &to) {
  if (entry.start_at < 0 || entry.end_at < 0 ||
      place(entry.end_at) > bytes.size())
    return false;
  from = line_start(bytes, place(entry.start_at));
  to = place(entry.end_at);
  return true;
}

// Takes out the first line of the kind that the change names, an 'M'
// reset with the 'G' and 'E' lines of its group, noting each with its
// place among the lines of its kind.
bool take_lines(std::string &bytes, const reading_of &reading,
                planned_edit &edit, std::string &why) {
  const std::vector<size_t> lines = reading.all_of(line_kind(edit.kind));
  size_t first = 0;
  while (first < lines.size() &&
         !line_is(reading.entries()[lines[first]], edit))
    first++;
  if (first == lines.size()) {
    why = edit.kind == edit_kind::remove_reset ? "Reset Gone" : "Line Gone";
    return false;
  }
  std::vector<size_t> taken = {first};
  if (edit.kind == edit_kind::remove_reset && edit.letter == 'M')
    for (size_t i = first + 1; i < lines.size(); i++) {
      const reset_class *reset = reading.entries()[lines[i]].reset;
      if (reset == nullptr || reset->command == 'M')
        break;
      if (reset->command == 'G' || reset->command == 'E')
        taken.push_back(i);
    }
  std::vector<replacement> cuts;
  edit.taken.clear();
  for (size_t i : taken) {
    size_t from = 0, to = 0;
    if (!entry_range(bytes, reading.entries()[lines[i]], from, to)) {
      why = "Line Not Found";
      return false;
    }
    bool after_previous = i > 0 &&
                          reading.entries()[lines[i - 1]].end_at >= 0 &&
                          place(reading.entries()[lines[i - 1]].end_at) == from;
    edit.taken.push_back(taken_line{static_cast<int32_t>(i),
                                    bytes.substr(from, to - from),
                                    after_previous});
    cuts.push_back(replacement{from, to - from, std::string()});
  }
  replace_all(bytes, cuts);
  return true;
}

// Puts the lines a removal took out back at their places among the lines
// of their kind: each right after the line before it when it stood so,
// else before the line that followed it, the last ones after the last
// line left, or at the head of the block when none is; a line that
// followed another one taken goes with it.
bool put_back_lines(std::string &bytes, const reading_of &reading,
                    const planned_edit &edit, std::string &why) {
  if (edit.taken.empty()) {
    why = "Nothing to Put Back";
    return false;
  }
  const std::vector<size_t> lines = reading.all_of(line_kind(edit.kind));
  size_t head = SIZE_MAX;
  if (lines.empty()) {
    size_t block = reading.block_named(line_block(edit.kind));
    if (block == SIZE_MAX || reading.entries()[block].name_end_at < 0) {
      why = "Block Gone";
      return false;
    }
    head = after_line(bytes, place(reading.entries()[block].name_end_at));
  }
  std::string end = line_end_of(bytes);
  std::vector<replacement> insertions;
  for (size_t k = 0; k < edit.taken.size(); k++) {
    const taken_line &line = edit.taken[k];
    // Its place among the lines left: those put back before it count.
    size_t index = static_cast<size_t>(std::max<int32_t>(line.place, 0));
    index = index >= k ? index - k : 0;
    if (k > 0 && line.place == edit.taken[k - 1].place + 1 &&
        line.after_previous) {
      insertions.back().with += line.bytes;
      continue;
    }
    size_t at = head;
    if (line.after_previous && index > 0 && index <= lines.size()) {
      const read_entry &previous = reading.entries()[lines[index - 1]];
      if (previous.end_at < 0) {
        why = "Line Not Found";
        return false;
      }
      at = place(previous.end_at);
    } else if (index < lines.size()) {
      const read_entry &next = reading.entries()[lines[index]];
      if (next.start_at < 0) {
        why = "Line Not Found";
        return false;
      }
      at = line_start(bytes, place(next.start_at));
    } else if (!lines.empty()) {
      const read_entry &last = reading.entries()[lines.back()];
      if (last.end_at < 0) {
        why = "Line Not Found";
        return false;
      }
      at = place(last.end_at);
    }
    std::string text = line.bytes;
    if (at > 0 && bytes[at - 1] != '\n')
      text = end + text;
    // Lines for one place go in in their order.
    if (!insertions.empty() && insertions.back().at == at)
      insertions.back().with += line.bytes;
    else
      insertions.push_back(replacement{at, 0, text});
  }
  replace_all(bytes, insertions);
  return true;
}

// The number a change makes -1, or the -1 it gives its number back.
bool change_to_nowhere(std::string &bytes, const number_place &place,
                       int16_t held, planned_edit &edit, int16_t expected,
                       std::string &why) {
  if (!placed(place, bytes)) {
    why = "Number Not Found";
    return false;
  }
  if (held != (edit.undoing ? -1 : expected)) {
    why =
        edit.kind == edit_kind::key_to_nowhere ? "Key Changed" : "Exit Changed";
    return false;
  }
  std::string number =
      edit.undoing
          ? (edit.lines.empty() ? std::to_string(expected) : edit.lines)
          : std::string("-1");
  if (!edit.undoing)
    edit.lines = bytes_at(bytes, place);
  bytes.replace(static_cast<size_t>(place.offset),
                static_cast<size_t>(place.length), number);
  return true;
}

// A container's key, which no room holds.
bool change_container_key(std::string &bytes, const reading_of &reading,
                          planned_edit &edit, std::string &why) {
  for (size_t e : reading.all_of(read_entry::kind::object)) {
    const read_entry &entry = reading.entries()[e];
    if (entry.vnum != edit.object || entry.object == nullptr)
      continue;
    const obj_class &object = *entry.object;
    if (object.item_type != item::container) {
      why = "Object Changed";
      return false;
    }
    int32_t held = object.values[item::container_key_value];
    int16_t key = held >= INT16_MIN && held <= INT16_MAX
                      ? static_cast<int16_t>(held)
                      : static_cast<int16_t>(0);
    return change_to_nowhere(bytes, entry.value2_at, key, edit, edit.key, why);
  }
  why = "Object Gone";
  return false;
}

// The exit's door type and key, and its keywords when it has none; an
// undoing change puts back what the change found, while the exit is as
// the change left it.
bool change_door(std::string &bytes, const read_entry &room, planned_edit &edit,
                 std::string &why) {
  int16_t d = edit.direction;
  const exit_entry &exit = room.room->exits[d];
  const number_place &door = room.exit_door_at[d], &key = room.exit_key_at[d],
                     &words = room.exit_keywords_at[d];
  if (room.exit_at[d] < 0 || !placed(door, bytes) || !placed(key, bytes) ||
      !placed(words, bytes)) {
    why = "Exit Gone";
    return false;
  }
  if (exit.to_room != edit.to_room) {
    why = "Exit Changed";
    return false;
  }
  std::string words_held = bytes_at(bytes, words);
  bool replace_words;
  if (edit.undoing) {
    if (exit.door_type != edit.door_type_before ||
        exit.key != edit.key_before ||
        !same_text(exit.keywords, edit.keywords_before)) {
      why = "Door Changed";
      return false;
    }
    replace_words = true;
  } else {
    edit.door_type_before = exit.door_type;
    edit.key_before = exit.key;
    edit.keywords_before = words_held;
    replace_words = blank_text(exit.keywords);
  }
  std::vector<replacement> list;
  if (exit.door_type != edit.door_type)
    list.push_back(number_replacement(door, edit.door_type));
  if (exit.key != edit.key)
    list.push_back(number_replacement(key, edit.key));
  if (replace_words && words_held != edit.keywords)
    list.push_back(replacement{static_cast<size_t>(words.offset),
                               static_cast<size_t>(words.length),
                               edit.keywords});
  replace_all(bytes, list);
  return true;
}

bool change_door_state(std::string &bytes, const reading_of &reading,
                       planned_edit &edit, std::string &why) {
  size_t e = reading.door_reset(edit.room, edit.direction);
  if (e == SIZE_MAX) {
    why = "Door Reset Gone";
    return false;
  }
  const read_entry &line = reading.entries()[e];
  int16_t held = line.reset->arg3;
  if (!placed(line.arg3_at, bytes)) {
    why = "Door Reset Gone";
    return false;
  }
  if (edit.undoing) {
    if (held != edit.state_before) {
      why = "Door Reset Changed";
      return false;
    }
  } else {
    edit.state_before = held;
  }
  if (held != edit.state)
    replace_all(bytes, {number_replacement(line.arg3_at, edit.state)});
  return true;
}

// The changes of lines that name no room: resets, shop and special lines,
// a container's key.
bool make_line_edit(std::string &bytes, const reading_of &reading,
                    planned_edit &edit, std::string &why) {
  if (edit.kind == edit_kind::key_to_nowhere)
    return change_container_key(bytes, reading, edit, why);
  if (edit.undoing)
    return put_back_lines(bytes, reading, edit, why);
  return take_lines(bytes, reading, edit, why);
}

// Makes one change in the bytes, or says why it does not fit.
bool make_edit(std::string &bytes, const reading_of &reading,
               planned_edit &edit, std::string &why) {
  if (!is_room_edit(edit.kind) ||
      (edit.kind == edit_kind::key_to_nowhere && edit.object != 0))
    return make_line_edit(bytes, reading, edit, why);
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
  case edit_kind::set_exit_door:
    return change_door(bytes, room, edit, why);
  case edit_kind::set_door_reset_state:
    return change_door_state(bytes, reading, edit, why);
  case edit_kind::exit_to_nowhere:
  case edit_kind::key_to_nowhere:
    if (room.exit_at[edit.direction] < 0) {
      why = "Exit Gone";
      return false;
    }
    if (edit.kind == edit_kind::exit_to_nowhere)
      return change_to_nowhere(bytes, room.exit_room_at[edit.direction],
                               exit.to_room, edit, edit.to_room, why);
    return change_to_nowhere(bytes, room.exit_key_at[edit.direction], exit.key,
                             edit, edit.key, why);
  default:
    break;
  }
  return false;
}

} // namespace

bool same_edit(const planned_edit &a, const planned_edit &b) {
  if (a.kind != b.kind || a.undoing != b.undoing || a.room != b.room ||
      a.direction != b.direction)
    return false;
  switch (a.kind) {
  case edit_kind::add_exit:
  case edit_kind::remove_exit:
    return a.to_room == b.to_room && a.door_type == b.door_type &&
           a.key == b.key && a.keywords == b.keywords &&
           a.description == b.description;
  case edit_kind::add_door_reset:
  case edit_kind::remove_door_reset:
    return a.state == b.state;
  case edit_kind::set_exit_door:
    return a.to_room == b.to_room && a.door_type == b.door_type &&
           a.key == b.key && a.keywords == b.keywords &&
           (!a.undoing || (a.door_type_before == b.door_type_before &&
                           a.key_before == b.key_before &&
                           a.keywords_before == b.keywords_before));
  case edit_kind::set_door_reset_state:
    return a.state == b.state &&
           (!a.undoing || a.state_before == b.state_before);
  case edit_kind::exit_to_nowhere:
    return a.to_room == b.to_room;
  case edit_kind::key_to_nowhere:
    return a.object == b.object && a.key == b.key;
  case edit_kind::remove_reset:
    return a.letter == b.letter && a.arg1 == b.arg1 && a.arg2 == b.arg2 &&
           a.arg3 == b.arg3;
  case edit_kind::remove_shop_line:
  case edit_kind::remove_special_line:
    return a.mobile == b.mobile;
  }
  return false;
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
  case edit_kind::set_exit_door: {
    // The keywords the change left: a forward change gives its own only
    // to an exit without any.
    const std::string &left =
        made.undoing || blank_text(made.keywords_before.c_str())
            ? made.keywords
            : made.keywords_before;
    reverse.door_type = made.door_type_before;
    reverse.door_type_before = made.door_type;
    reverse.key = made.key_before;
    reverse.key_before = made.key;
    reverse.keywords = made.keywords_before;
    reverse.keywords_before = left;
    reverse.undoing = !made.undoing;
    break;
  }
  case edit_kind::set_door_reset_state:
    reverse.state = made.state_before;
    reverse.state_before = made.state;
    reverse.undoing = !made.undoing;
    break;
  case edit_kind::exit_to_nowhere:
  case edit_kind::key_to_nowhere:
  case edit_kind::remove_reset:
  case edit_kind::remove_shop_line:
  case edit_kind::remove_special_line:
    // The same change the other way: what it took goes with it.
    reverse.undoing = !made.undoing;
    if (!reverse.undoing) {
      reverse.lines.clear();
      reverse.taken.clear();
    }
    break;
  }
  return reverse;
}

std::string edit_words(const planned_edit &edit) {
  std::string room = "#" + std::to_string(edit.room);
  std::string direction = direction_word(edit.direction);
  switch (edit.kind) {
  case edit_kind::add_exit:
  case edit_kind::remove_exit:
  case edit_kind::exit_to_nowhere:
    return "the Exit " + direction + " of " + room;
  case edit_kind::set_exit_door:
    return "the Door " + direction + " of " + room;
  case edit_kind::add_door_reset:
  case edit_kind::remove_door_reset:
  case edit_kind::set_door_reset_state:
    return "the Door Reset of " + room + " " + direction;
  case edit_kind::key_to_nowhere:
    if (edit.object != 0)
      return "the Key of #" + std::to_string(edit.object);
    return "the Key of " + room + " " + direction;
  case edit_kind::remove_reset:
    return std::string("the ") + edit.letter + " Reset of #" +
           std::to_string(edit.arg1);
  case edit_kind::remove_shop_line:
    return "the Shop of #" + std::to_string(edit.mobile);
  case edit_kind::remove_special_line:
    return "the Special of #" + std::to_string(edit.mobile);
  }
  return std::string();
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
