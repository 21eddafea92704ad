#include "area/world_updates.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "area/area_save.h"
#include "area/item_types.h"
#include "area/records.h"
#include "area/world.h"
#include "console/files.h"
#include "ui/bottom_note.h"

namespace {

// Per kind, the number a file holds and the number it is to hold. Kept by
// value, not by place, so that a file read again finds its references
// anew.
std::unordered_map<int16_t, int16_t> moves[3];
// The files that had references to move: one that cannot be read any
// more stops the save.
std::set<std::string> files_to_write;
// The lines to change, per file as area.lst spells it.
std::map<std::string, std::vector<planned_edit>> edits_to_make;
// What the last set worked out: the changes of lines as made, and those
// that no longer fitted, by file.
std::map<std::string, std::vector<planned_edit>> edits_made;
std::vector<std::pair<std::string, skipped_edit>> edits_skipped;

// Changes with every change of the moves, so that each copy of the world
// knows whether it shows those pending.
uint64_t moves_version = 1; // 0: a copy read as on disk

bool any_moves() {
  for (const auto &kind_moves : moves)
    if (!kind_moves.empty())
      return true;
  return false;
}

// Every file of the world whose copy was read with other changes than
// those now planned, or other moves, is read again.
void show_edits_in_world() {
  bool moving = any_moves();
  for (const auto &file : world.files) {
    if (file->open)
      continue;
    const std::vector<planned_edit> *planned = edits_planned_for(file->name);
    bool same = planned == nullptr ? file->edits_read.empty()
                                   : *planned == file->edits_read;
    if (file->moves_read != moves_version) {
      if (moving || file->numbers_moved > 0)
        same = false;
      else
        file->moves_read = moves_version; // it shows no moves, as wanted
    }
    if (!same)
      read_world_area(*file);
  }
}

// The value of the enum is the index, so mobile, object and room must stay 0, 1 and 2. open_vnums
// fills its sets in the same order.
std::unordered_map<int16_t, int16_t> &moves_of(reference_kind kind) {
  return moves[static_cast<int>(kind)];
}

// Calls map(kind, number) on every number of the change that names a
// record (what its exit leads to, its key, what its reset or line names),
// and keeps what it gives; a room or container of the file itself is no
// reference.
template <typename mapping>
void map_edit_numbers(planned_edit &edit, mapping &&map) {
  const reference_kind mobile = reference_kind::mobile,
                       object = reference_kind::object,
                       room = reference_kind::room;
  switch (edit.kind) {
  case edit_kind::add_exit:
  case edit_kind::remove_exit:
  case edit_kind::set_exit_door:
  case edit_kind::exit_to_nowhere:
    edit.to_room = map(room, edit.to_room);
    edit.key = map(object, edit.key);
    if (edit.kind == edit_kind::set_exit_door)
      edit.key_before = map(object, edit.key_before);
    break;
  case edit_kind::key_to_nowhere:
    edit.key = map(object, edit.key);
    break;
  case edit_kind::remove_reset:
    switch (edit.letter) {
    case 'M':
      edit.arg1 = map(mobile, edit.arg1);
      edit.arg3 = map(room, edit.arg3);
      break;
    case 'O':
      edit.arg1 = map(object, edit.arg1);
      edit.arg3 = map(room, edit.arg3);
      break;
    case 'P':
      edit.arg1 = map(object, edit.arg1);
      edit.arg3 = map(object, edit.arg3);
      break;
    case 'G':
    case 'E':
      edit.arg1 = map(object, edit.arg1);
      break;
    default: // 'D' and 'R'
      edit.arg1 = map(room, edit.arg1);
      break;
    }
    break;
  case edit_kind::remove_shop_line:
  case edit_kind::remove_special_line:
    edit.mobile = map(mobile, edit.mobile);
    break;
  default:
    break;
  }
}

// What the reference names once the pending updates are written.
int16_t named_after_updates(const world_reference &reference) {
  // One lookup is enough, since an entry leads straight to the final number. If a file holds 3001,
  // and one re-vnum made it 4001 and a later one 5001, the entry reads 3001 to 5001, not 3001 to
  // 4001 to 5001.
  const auto &kind_moves = moves_of(reference.kind);
  auto it = kind_moves.find(reference.vnum);
  return it == kind_moves.end() ? reference.vnum : it->second;
}

// A record of the kind that a file other than the open area defines.
bool defined_elsewhere(reference_kind kind, int16_t vnum);

// The number a save writes for the reference: the one planned, unless
// another file now defines the number it holds, whose record it names then.
int16_t written_number(const world_reference &reference) {
  int16_t moved = named_after_updates(reference);
  if (moved != reference.vnum &&
      defined_elsewhere(reference.kind, reference.vnum))
    return reference.vnum;
  return moved;
}

// The vnums the open area defines, per kind.
struct open_vnums {
  std::unordered_set<int16_t> kinds[3];
  open_vnums() {
    for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
      kinds[0].insert(mob->vnum);
    for (obj_class *obj = obj_list; obj != nullptr; obj = obj->next)
      kinds[1].insert(obj->vnum);
    for (room_class *room = room_list; room != nullptr; room = room->next)
      kinds[2].insert(room->vnum);
  }
  bool defines(reference_kind kind, int16_t vnum) const {
    return kinds[static_cast<int>(kind)].count(vnum) != 0;
  }
};

// A record of the kind that a file other than the open area defines.
bool defined_elsewhere(reference_kind kind, int16_t vnum) {
  switch (kind) {
  case reference_kind::mobile:
    return world_mobile(vnum).found != nullptr;
  case reference_kind::object:
    return world_object(vnum).found != nullptr;
  case reference_kind::room:
    return world_room(vnum).found != nullptr;
  }
  return false;
}

// A number as a file holds it before the pending moves, when a move gives
// it that number (of two, the lower); else the number itself.
int16_t number_before_moves(reference_kind kind, int16_t shown) {
  int16_t before = shown;
  bool found = false;
  for (const auto &move : moves_of(kind))
    if (move.second == shown && move.first != shown &&
        !defined_elsewhere(kind, move.first) &&
        (!found || move.first < before)) {
      before = move.first;
      found = true;
    }
  return before;
}

// Calls at(file, reference, named, new vnum) for every reference of
// another file that the table moves: one naming the open area's own
// record, not a vnum that some other file defines as well.
template <typename visit>
void for_each_moving(const revnum_table &table, visit &&at) {
  open_vnums open;
  for (const auto &file : world.files) {
    if (file->open || !file->read)
      continue;
    // The copies show the moves already pending.
    for (const world_reference &reference : references_of(file->log)) {
      int16_t named = reference.vnum;
      if (!open.defines(reference.kind, named) ||
          defined_elsewhere(reference.kind, named))
        continue;
      int16_t moved = map_vnum(table, named);
      if (moved != named)
        at(*file, reference, named, moved);
    }
  }
}

// 0 or less names nothing ("(None)", no key), as re-vnum counts it.
void add(std::vector<world_reference> &list, reference_kind kind, int16_t vnum,
         const number_place &place) {
  if (vnum > 0)
    list.push_back(world_reference{kind, vnum, place});
}

// Which arguments are vnums depends on the command. One that is not, such as arg2 or the arg3 of
// 'E', must stay out of the list, or a re-vnum would rewrite a count or a position that happens to
// equal a moved vnum.
void add_reset(std::vector<world_reference> &list, const read_entry &entry) {
  const reset_class &reset = *entry.reset;
  const reference_kind mobile = reference_kind::mobile,
                       object = reference_kind::object,
                       room = reference_kind::room;
  switch (reset.command) {
  case 'M':
    add(list, mobile, reset.arg1, entry.arg1_at);
    add(list, room, reset.arg3, entry.arg3_at);
    break;
  case 'O':
    add(list, object, reset.arg1, entry.arg1_at);
    add(list, room, reset.arg3, entry.arg3_at);
    break;
  case 'P':
    // Both ends are objects here: "P 0 3010 1 3020" yields 3010 and 3020.
    add(list, object, reset.arg1, entry.arg1_at);
    add(list, object, reset.arg3, entry.arg3_at);
    break;
  case 'G':
  case 'E':
    add(list, object, reset.arg1, entry.arg1_at);
    break;
  default: // 'D' and 'R'
    add(list, room, reset.arg1, entry.arg1_at);
    break;
  }
}

// The number as the file spells it: a sign, digits, "|" joins.
bool looks_like_number(const std::string &bytes, const number_place &place) {
  // The offset is tested before the casts, because a negative one would become a huge size_t. The
  // sum is made in size_t so that it cannot overflow 32 bits, and a length of 0 is refused because
  // the loop below would accept it.
  if (place.offset < 0 || place.length <= 0 ||
      static_cast<size_t>(place.offset) + static_cast<size_t>(place.length) >
          bytes.size())
    return false;
  // Characters are tested, not the value: "3001" and "1|8" pass, "D301" does not.
  for (int32_t i = 0; i < place.length; i++) {
    char c = bytes[static_cast<size_t>(place.offset + i)];
    if (!(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '|')
      return false;
  }
  return true;
}

// The file's bytes, when they are still those it was read from.
bool read_all(const std::string &name, const disk_identity &identity,
              std::string &bytes) {
  FILE *stream = file_open_regular(name.c_str());
  if (stream == nullptr)
    return false;
  bool read = same_disk_identity(disk_identity_of(stream), identity) &&
              file_read_all(stream, bytes);
  fclose(stream);
  return read;
}

// The numbers of the file that the save changes, by place.
std::vector<std::pair<number_place, int16_t>>
changed_numbers(const world_area &file) {
  std::vector<std::pair<number_place, int16_t>> numbers;
  for (const world_reference &reference : references_of(file.log)) {
    int16_t moved = written_number(reference);
    if (moved != reference.vnum)
      numbers.emplace_back(reference.place, moved);
  }
  return numbers;
}

// The bytes with the numbers written anew at their places (as the bytes
// were read); a place that holds no number is left alone.
std::string with_numbers(const std::string &bytes,
                         std::vector<std::pair<number_place, int16_t>> numbers,
                         int32_t &count) {
  std::sort(numbers.begin(), numbers.end(), [](const auto &a, const auto &b) {
    return a.first.offset < b.first.offset;
  });
  std::string result;
  size_t from = 0;
  count = 0;
  for (const auto &number : numbers) {
    const number_place &place = number.first;
    // A number noted twice (a room's exit written over) is one place.
    if (static_cast<size_t>(place.offset) < from ||
        !looks_like_number(bytes, place))
      continue;
    result.append(bytes, from, static_cast<size_t>(place.offset) - from);
    result += std::to_string(number.second);
    from = static_cast<size_t>(place.offset + place.length);
    count++;
  }
  result.append(bytes, from, std::string::npos);
  return result;
}

// A file whose planned changes cannot be made: the save stops, and the
// plan stays until the change that made it is undone.
bool planned_file_unusable(util_class &util, const world_area &file) {
  std::string text;
  if (file.missing)
    text =
        "\n   " + fitted_name(file.name, 27) + " is Gone.\n   Nothing Saved.";
  else if (file.parse_failed)
    text = "\n   " + fitted_name(file.name, 22) + " Does not Read\n   (Line #" +
           std::to_string(static_cast<long>(file.failure.line)) +
           "). Nothing Saved.";
  else
    text = "\n   " + fitted_name(file.name, 22) +
           " Does not Read.\n   Nothing Saved.";
  util.message_box(text.c_str());
  show_at_next_menu(" Ctrl-Z of the Re-vnum Drops Its Plan for " + file.name);
  return false;
}

} // namespace

std::vector<world_reference> references_of(const reading_log &log) {
  std::vector<world_reference> list;
  for (const read_entry &entry : log.entries) {
    switch (entry.what) {
    case read_entry::kind::room:
      if (entry.room == nullptr)
        break;
      for (int d = 0; d < 6; d++) {
        if (entry.exit_lines[d] == 0)
          continue;
        const exit_entry &exit = entry.room->exits[d];
        add(list, reference_kind::object, exit.key, entry.exit_key_at[d]);
        add(list, reference_kind::room, exit.to_room, entry.exit_room_at[d]);
      }
      break;
    case read_entry::kind::object: {
      // The range is tested before the cast to 16 bits: 68537 would otherwise wrap to 3001 and
      // pass for a real key.
      const obj_class *obj = entry.object;
      // A key value beyond 16 bits names no object.
      if (obj != nullptr && obj->item_type == item::container &&
          obj->values[2] > 0 && obj->values[2] <= INT16_MAX)
        add(list, reference_kind::object, static_cast<int16_t>(obj->values[2]),
            entry.value2_at);
      break;
    }
    case read_entry::kind::reset:
      if (entry.reset != nullptr)
        add_reset(list, entry);
      break;
    case read_entry::kind::shop:
    case read_entry::kind::special:
      add(list, reference_kind::mobile, entry.vnum, entry.keeper_at);
      break;
    default:
      break;
    }
  }
  return list;
}

moving_references world_references_moving(const revnum_table &table) {
  moving_references moving;
  const world_area *last = nullptr;
  for_each_moving(table,
                  [&](const world_area &file, const world_reference &reference,
                      int16_t named, int16_t) {
                    moving.references++;
                    // The files come one after the other.
                    if (&file != last)
                      moving.file_names.push_back(file.name);
                    last = &file;
                    world_reference target = reference;
                    target.vnum = named;
                    moving.targets.push_back(target);
                  });
  moving.files = static_cast<int>(moving.file_names.size());
  return moving;
}

revnum_kept references_kept_beside_world() {
  revnum_kept kept;
  open_vnums open;
  auto add_file = [&](reference_kind kind, const auto &index) {
    for (const auto &entry : index)
      if (!open.defines(kind, entry.first))
        kept.vnums[static_cast<int>(kind)].insert(entry.first);
  };
  for (const auto &file : world.files) {
    if (file->open || !file->read)
      continue;
    add_file(reference_kind::mobile, file->mobiles);
    add_file(reference_kind::object, file->objects);
    add_file(reference_kind::room, file->rooms);
  }
  return kept;
}

void plan_world_updates(const revnum_table &table) {
  // The files that name a moving record now must be there at the save.
  for_each_moving(table,
                  [](const world_area &file, const world_reference &, int16_t,
                     int16_t) { files_to_write.insert(file.name); });
  // Every record of the area that moves, whether a file names it yet or
  // not: the save finds the references as the files then stand, so that
  // one added in the meantime moves too. A number already planned onto a
  // moving record follows it.
  open_vnums open;
  for (int kind = 0; kind < 3; kind++) {
    reference_kind of = static_cast<reference_kind>(kind);
    std::unordered_map<int16_t, int16_t> planned;
    auto moving = [&](int16_t vnum) {
      return open.defines(of, vnum) && !defined_elsewhere(of, vnum);
    };
    for (const auto &move : moves[kind]) {
      int16_t to =
          moving(move.second) ? map_vnum(table, move.second) : move.second;
      if (to != move.first)
        planned[move.first] = to;
    }
    for (int16_t vnum : open.kinds[kind]) {
      int16_t to = map_vnum(table, vnum);
      if (to != vnum && moving(vnum) && moves[kind].count(vnum) == 0)
        planned[vnum] = to;
    }
    moves[kind].swap(planned);
  }
  moves_version++;
  show_edits_in_world();
}

int references_pointing_nowhere(const moving_references &moving) {
  open_vnums open;
  int nowhere = 0;
  for (const world_reference &target : moving.targets)
    if (!open.defines(target.kind, target.vnum) &&
        !defined_elsewhere(target.kind, target.vnum))
      nowhere++;
  return nowhere;
}

bool world_updates_pending() {
  return !files_to_write.empty() || !edits_to_make.empty();
}

void drop_world_updates() {
  if (any_moves())
    moves_version++;
  for (auto &kind_moves : moves)
    kind_moves.clear();
  files_to_write.clear();
  edits_to_make.clear();
}

bool operator==(const planned_edit &a, const planned_edit &b) {
  return same_edit(a, b) && a.lines == b.lines && a.taken == b.taken;
}

bool operator==(const planned_world_updates &a,
                const planned_world_updates &b) {
  for (int kind = 0; kind < 3; kind++)
    if (a.moves[kind] != b.moves[kind])
      return false;
  return a.files == b.files && a.edits == b.edits;
}

planned_world_updates planned_updates() {
  planned_world_updates planned;
  for (int kind = 0; kind < 3; kind++)
    planned.moves[kind] = moves[kind];
  planned.files = files_to_write;
  planned.edits = edits_to_make;
  return planned;
}

bool updates_planned_are(const planned_world_updates &planned) {
  for (int kind = 0; kind < 3; kind++)
    if (planned.moves[kind] != moves[kind])
      return false;
  return planned.files == files_to_write && planned.edits == edits_to_make;
}

void restore_planned_updates(const planned_world_updates &planned) {
  for (int kind = 0; kind < 3; kind++) {
    if (moves[kind] != planned.moves[kind])
      moves_version++;
    moves[kind] = planned.moves[kind];
  }
  files_to_write = planned.files;
  edits_to_make = planned.edits;
  show_edits_in_world();
}

void plan_edits(const std::string &file_name,
                const std::vector<planned_edit> &edits) {
  if (edits.empty())
    return;
  // One list per file, however area.lst spells its name.
  std::string key = file_name;
  for (const auto &file : edits_to_make)
    if (plain_name(file.first) == plain_name(file_name))
      key = file.first;
  // Lines are changed before numbers move, so the changes name records as
  // the file holds them before the moves (the world's copies show them
  // after).
  std::vector<planned_edit> &planned = edits_to_make[key];
  for (planned_edit edit : edits) {
    map_edit_numbers(edit, number_before_moves);
    planned.push_back(std::move(edit));
  }
  show_edits_in_world();
}

const std::vector<planned_edit> *edits_planned_for(const std::string &name) {
  std::string wanted = plain_name(name);
  for (const auto &file : edits_to_make)
    if (plain_name(file.first) == wanted)
      return &file.second;
  return nullptr;
}

int planned_file_count() {
  std::set<std::string> files;
  for (const std::string &name : files_to_write)
    files.insert(plain_name(name));
  for (const auto &file : edits_to_make)
    if (!file.second.empty())
      files.insert(plain_name(file.first));
  return static_cast<int>(files.size());
}

planned_world_updates updates_as_written() {
  planned_world_updates written = planned_updates();
  written.edits = edits_made;
  return written;
}

planned_world_updates plan_after_written(const planned_world_updates &plan,
                                         const planned_world_updates &written) {
  planned_world_updates after;
  bool any = false;
  for (int kind = 0; kind < 3; kind++) {
    const auto &moved = written.moves[kind];
    const auto &wanted = plan.moves[kind];
    auto wanted_of = [&wanted](int16_t held) {
      auto it = wanted.find(held);
      return it == wanted.end() ? held : it->second;
    };
    // What a number the files now hold was before the write; of two
    // numbers moved onto one, the lower.
    std::unordered_map<int16_t, int16_t> before;
    for (const auto &move : moved) {
      auto it = before.find(move.second);
      if (it == before.end() || move.first < it->second)
        before[move.second] = move.first;
    }
    auto &result = after.moves[kind];
    for (const auto &held : before) {
      int16_t to = wanted_of(held.second);
      if (to != held.first)
        result[held.first] = to;
    }
    // A number a written move took away is in no file any more.
    for (const auto &move : wanted)
      if (moved.count(move.first) == 0 && before.count(move.first) == 0 &&
          move.second != move.first)
        result[move.first] = move.second;
    any = any || !result.empty();
  }
  if (any) {
    after.files = plan.files;
    after.files.insert(written.files.begin(), written.files.end());
  }
  // Lines: what was written and is planned is in place; what was written
  // and is not planned is taken back, the last made first; what is planned
  // and was not written is still to make.
  std::set<std::string> names;
  for (const auto &file : plan.edits)
    names.insert(file.first);
  for (const auto &file : written.edits)
    names.insert(file.first);
  for (const std::string &name : names) {
    static const std::vector<planned_edit> none;
    auto planned_of = plan.edits.find(name);
    auto written_of = written.edits.find(name);
    const auto &planned =
        planned_of == plan.edits.end() ? none : planned_of->second;
    const auto &made =
        written_of == written.edits.end() ? none : written_of->second;
    std::vector<bool> in_place(planned.size(), false);
    std::vector<planned_edit> result;
    // Both name records as the files held them before the written moves;
    // the files now hold the moved numbers.
    auto as_written = [&written](reference_kind kind, int16_t number) {
      const auto &moved = written.moves[static_cast<int>(kind)];
      auto it = moved.find(number);
      return it == moved.end() ? number : it->second;
    };
    for (auto edit = made.rbegin(); edit != made.rend(); ++edit) {
      bool found = false;
      for (size_t i = 0; i < planned.size() && !found; i++)
        if (!in_place[i] && same_edit(planned[i], *edit))
          in_place[i] = found = true;
      if (!found) {
        result.push_back(reverse_edit(*edit));
        map_edit_numbers(result.back(), as_written);
      }
    }
    for (size_t i = 0; i < planned.size(); i++)
      if (!in_place[i]) {
        result.push_back(planned[i]);
        map_edit_numbers(result.back(), as_written);
      }
    if (!result.empty())
      after.edits[name] = std::move(result);
  }
  return after;
}

int planned_reference_count() {
  int count = 0;
  for (const auto &file : world.files)
    if (!file->open && file->read)
      count += file->numbers_moved;
  return count;
}

bool world_moves_pending() {
  return any_moves();
}

uint64_t world_moves_version() {
  return moves_version;
}

int32_t bytes_with_moves(const world_area &file, const std::string &bytes,
                         std::string &moved) {
  int32_t count = 0;
  auto numbers = changed_numbers(file);
  if (!numbers.empty())
    moved = with_numbers(bytes, std::move(numbers), count);
  return count;
}

namespace {

// One file the pending updates change, worked out from the file as it
// now stands: its bytes before and after.
struct updated_bytes {
  const world_area *file = nullptr;
  std::string name; // as the folder has it
  std::string old, patched;
};

enum class update_stop { none, unusable, unpatchable };

// Every file the pending updates change, changed files read again first;
// the file that stops it otherwise (gone or unreadable, or its numbers not
// where it was read).
update_stop updated_files(std::vector<updated_bytes> &files,
                          const world_area *&stopped) {
  files.clear();
  edits_made.clear();
  edits_skipped.clear();
  if (!world_updates_pending())
    return update_stop::none;
  refresh_world(); // a changed file is read again, its references anew
  // What a move leaves alone depends on what the other files define, as
  // they now stand: every copy is read again.
  if (any_moves())
    moves_version++;
  show_edits_in_world();
  for (const auto &file : world.files) {
    if (file->open)
      continue;
    stopped = file.get();
    // Changes of lines that cannot be made are left out: the rest of the
    // world does not depend on them.
    if (const std::vector<planned_edit> *planned =
            edits_planned_for(file->name)) {
      if (file->edits_read.empty())
        for (const planned_edit &edit : *planned)
          edits_skipped.emplace_back(
              file->name,
              skipped_edit{edit,
                           file->missing ? "File Gone" : "File Does not Read"});
      for (const skipped_edit &skipped : file->edited.skipped)
        edits_skipped.emplace_back(file->name, skipped);
    }
    if (!file->read) {
      if (files_to_write.count(file->name) != 0)
        return update_stop::unusable;
      continue;
    }
    if (file->numbers_moved == 0 && file->edited.made.empty())
      continue;
    if (!file->edited.made.empty())
      edits_made[file->name] = file->edited.made;
    updated_bytes updated;
    updated.file = file.get();
    updated.name = plain_name(file->name);
    // The copy was read from the file as it is now: its bytes are those
    // the save writes.
    if (!read_all(updated.name, file->identity, updated.old))
      return update_stop::unpatchable;
    updated.patched = file->edited.bytes;
    files.push_back(std::move(updated));
  }
  stopped = nullptr;
  return update_stop::none;
}

} // namespace

bool add_world_update_members(util_class &util,
                              std::vector<save_member> &members) {
  std::vector<updated_bytes> files;
  const world_area *stopped = nullptr;
  switch (updated_files(files, stopped)) {
  case update_stop::unusable:
    return planned_file_unusable(util, *stopped);
  case update_stop::unpatchable:
    util.message_box(cannot_be_written(stopped->name).c_str());
    return false;
  case update_stop::none:
    break;
  }
  for (updated_bytes &file : files) {
    save_member changed;
    changed.name = file.name;
    changed.bytes.swap(file.patched);
    members.push_back(std::move(changed));
    // Its bytes before the change, as the save found them.
    save_member backup;
    backup.name = backup_name(file.name.c_str());
    backup.links = link_handling::replace;
    backup.backup = true;
    backup.bytes.swap(file.old);
    members.push_back(std::move(backup));
  }
  return true;
}

bool world_files_as_updated(std::vector<updated_world_file> &files,
                            std::string &failed) {
  files.clear();
  std::vector<updated_bytes> updated;
  const world_area *stopped = nullptr;
  if (updated_files(updated, stopped) != update_stop::none) {
    failed = stopped->name;
    return false;
  }
  for (updated_bytes &file : updated) {
    updated_world_file copy;
    copy.name = file_resolve_name(file.name.c_str());
    copy.bytes.swap(file.patched);
    files.push_back(std::move(copy));
  }
  return true;
}

namespace {

// " Not Made in city.are: the Exit West of #3001 (Exit Used Now)", or the
// count of them and the first file.
std::string not_made_note() {
  if (edits_skipped.empty())
    return std::string();
  const auto &first = edits_skipped.front();
  if (edits_skipped.size() == 1)
    return " Not Made in " + first.first + ": " +
           edit_words(first.second.edit) + " (" + first.second.why + ")";
  return " Not Made: " + std::to_string(edits_skipped.size()) +
         " Planned Changes that No Longer Fit (" + first.first + ", " +
         first.second.why + ")";
}

} // namespace

void world_updates_in_place() {
  std::string note = not_made_note();
  drop_world_updates();
  refresh_world(); // the patched files as they now stand
  show_edits_in_world();
  if (!note.empty())
    show_at_next_menu(note);
}
