// The world check: every file as the world model reads it (area/world.h),
// in the server's order with the reader's log, then three walks over the logs:
// records as they are defined, references as the server resolves them while it
// reads, and what can only be judged once the whole world is known. The errors
// come in the order the server meets them, so the first one printed is the one
// it stops at.
//
// A finding keeps what its texts are made of (numbers, static words, a
// place), not the texts: a check of a large area may find tens of
// thousands of things, and the list shows a screenful of them.
#include "area/world_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/item_types.h"
#include "area/reading_log.h"
#include "area/records.h"
#include "area/reset_order.h"
#include "area/string_space.h"
#include "area/texts.h"
#include "area/tokenizer.h"
#include "area/world.h"
#include "area/world_lists.h"
#include "console/files.h"
#include "ui/list_file.h"
#include "ui/util_class.h"

bool check_texts_by_writing = false;

namespace {

const char area_list_name[] = "area.lst"; // as the server opens it

const char *const direction_names[6] = {"north", "east", "south",
                                        "west",  "up",   "down"};
const int reverse_direction[6] = {2, 3, 0, 1, 5, 4};

// The blocks of the open area as the writer writes them.
const char *const block_words[] = {"AREA",  "HELPS",  "MOBILES", "OBJECTS",
                                   "ROOMS", "RESETS", "SHOPS",   "SPECIALS"};
enum block_index : uint8_t {
  area_block,
  helps_block,
  mobiles_block,
  objects_block,
  rooms_block,
  resets_block,
  shops_block,
  specials_block
};

std::string number(long value) {
  return std::to_string(value);
}

// The server's fread_word keeps its word in a buffer of MAX_INPUT_LENGTH
// bytes and stops at a word that leaves no room for the terminator.
const size_t server_word_limit = 160;

// The server's room hash: MAX_KEY_HASH buckets by vnum.
const size_t server_room_buckets = 1024;

// When the findings are met, in the order the server meets the errors.
enum class stage : uint8_t {
  reading, // while the server reads the files, in its reading order
  exits,   // while it resolves the exits, in the order it walks its rooms
  needs,   // what its code looks up once it runs
  warning, // by file order and line
};

// A message under construction: its parts and their arguments in order.
class message {
public:
  explicit message(const char *part) { made.parts[0] = part; }
  message &then(const char *part) {
    made.parts[parts++] = part;
    return *this;
  }
  // A number ("%n", "%k").
  message &n(int64_t value) { return arg(static_cast<uint64_t>(value)); }
  // A text of static storage ("%s").
  message &s(const char *text) {
    return arg(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text)));
  }
  // One of the result's texts ("%t") or a place ("%p"), as packed.
  message &packed(uint64_t value) { return arg(value); }
  const finding_message &done() const { return made; }

private:
  message &arg(uint64_t value) {
    made.args[args++] = value;
    return *this;
  }
  finding_message made;
  int parts = 1;
  int args = 0;
};

uint64_t pack(uint32_t high, uint32_t low) {
  return (static_cast<uint64_t>(high) << 32) | low;
}

// Which part of the check found it: findings of one stage, file and line
// keep this order whatever order the parts run in.
enum class phase : uint8_t {
  listing, // area.lst and the folder, before the files
  reading, // a file that could not be read
  records, // the records and their references
  texts,   // the texts and the server's string space
  folder,  // area.lst and the folder, after the files
};

class finding_list {
public:
  // Made with room for as many findings as the last check had: added one
  // at a time, a large area's would take their memory again and again.
  finding_list() {
    list.reserve(last_count);
    stages.reserve(last_count);
  }
  // The file's place among the names the findings give; records is where
  // the open area's records begin when the file is the open area in
  // memory.
  uint32_t file_index(const std::string &name, int32_t records = -1,
                      int32_t record_count = 0) {
    if (last_file < names.size() && names[last_file].name == name &&
        names[last_file].records == records)
      return static_cast<uint32_t>(last_file);
    for (size_t i = 0; i < names.size(); i++)
      if (names[i].name == name && names[i].records == records) {
        last_file = i;
        return static_cast<uint32_t>(i);
      }
    names.push_back(checked_file{name, records, record_count});
    last_file = names.size() - 1;
    return static_cast<uint32_t>(last_file);
  }
  void set_record_count(uint32_t file, int32_t count) {
    names[file].record_count = count;
  }
  // A text of the finding's own ("%t").
  uint64_t text(const std::string &text) {
    uint64_t at = pack(static_cast<uint32_t>(texts.size()),
                       static_cast<uint32_t>(text.size()));
    texts += text;
    return at;
  }
  check_finding &add(stage when, size_t order, uint32_t file, int32_t line,
                     const message &said) {
    list.emplace_back();
    stages.push_back(staged{when, part});
    check_finding &finding = list.back();
    finding.file = file;
    finding.line = line;
    finding.error = when != stage::warning;
    finding.order = order;
    finding.message = said.done();
    return finding;
  }
  check_finding &add(stage when, size_t order, const std::string &file,
                     int32_t line, const message &said) {
    return add(when, order, file_index(file), line, said);
  }
  // The part of the check that the findings added next belong to.
  void now_in(phase next) { part = next; }
  // Forgets what a part found.
  void drop(phase gone) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); i++)
      if (stages[i].part != gone) {
        list[kept] = list[i];
        stages[kept] = stages[i];
        kept++;
      }
    list.resize(kept);
    stages.resize(kept);
  }
  // The errors as the server meets them, then the warnings.
  void hand_over(world_check_result &result, int files) {
    // Sorted by small keys, then put in their order where they stand.
    struct sort_key {
      stage when;
      phase part;
      uint32_t index;
      size_t order;
      int32_t line;
    };
    std::vector<sort_key> keys(list.size());
    for (size_t i = 0; i < list.size(); i++) {
      const staged &at = stages[i];
      bool in_order = at.when == stage::exits || at.when == stage::needs;
      keys[i] =
          sort_key{at.when, at.part, static_cast<uint32_t>(i),
                   in_order ? 0 : list[i].order, in_order ? 0 : list[i].line};
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const sort_key &a, const sort_key &b) {
                       if (a.when != b.when)
                         return a.when < b.when;
                       if (a.order != b.order)
                         return a.order < b.order;
                       if (a.line != b.line)
                         return a.line < b.line;
                       return a.part < b.part;
                     });
    // Each cycle of the order is followed once: position i takes the
    // finding that stood at keys[i].index.
    for (size_t start = 0; start < keys.size(); start++) {
      if (keys[start].index == start || keys[start].index == UINT32_MAX)
        continue;
      check_finding held = list[start];
      size_t at = start;
      for (;;) {
        size_t from = keys[at].index;
        keys[at].index = UINT32_MAX;
        if (from == start) {
          list[at] = held;
          break;
        }
        list[at] = list[from];
        at = from;
      }
    }
    result.errors = 0;
    result.warnings = 0;
    for (const check_finding &finding : list)
      (finding.error ? result.errors : result.warnings)++;
    last_count = list.size();
    result.findings = std::move(list);
    list = std::vector<check_finding>();
    std::vector<staged>().swap(stages);
    result.files = files;
    result.file_names = std::move(names);
    result.texts = std::move(texts);
    names.clear();
    texts.clear();
  }

private:
  struct staged {
    stage when;
    phase part;
  };
  static size_t last_count;
  std::vector<check_finding> list;
  std::vector<staged> stages;
  phase part = phase::listing;
  std::vector<checked_file> names;
  size_t last_file = SIZE_MAX;
  std::string texts;
};

size_t finding_list::last_count = 0;

// What the checks need of a record, taken from it once: a check of a
// large area then walks these instead of records scattered in memory.
struct mobile_facts {
  const char *hit_dice;
  const char *damage_dice;
  bool hit_reads; // the server reads the dice word
  bool damage_reads;
};
struct object_facts {
  int16_t item_type;
  int32_t values[4];
};
struct exit_facts {
  int16_t to_room;
  int16_t key;
  int16_t door_type;
  bool written; // the writer writes it, so the server has it
  bool door;
  bool no_keywords;
};
struct room_facts {
  exit_facts exits[6];
};

// What the checks read of an entry of a file's log: for a file read from
// disk, its read_entry; for the open area, what the writer would write.
// Small, as a large area has a hundred thousand of them.
struct check_entry {
  read_entry::kind what = read_entry::kind::block;
  char letter = 0; // a special line's first letter
  bool at_end = false;
  int16_t vnum = 0;
  int32_t line = 0;
  uint32_t facts = 0;         // among its file's facts of its kind
  uint32_t read = UINT32_MAX; // its entry in the log of a file on disk
  // The record; for a block or a special line its name.
  const void *pointer = nullptr;

  mob_class *mobile() const { return as<mob_class>(read_entry::kind::mobile); }
  obj_class *object() const { return as<obj_class>(read_entry::kind::object); }
  room_class *room() const { return as<room_class>(read_entry::kind::room); }
  reset_class *reset() const {
    return as<reset_class>(read_entry::kind::reset);
  }
  const char *word() const {
    return (what == read_entry::kind::block ||
            what == read_entry::kind::special) &&
                   pointer != nullptr
               ? static_cast<const char *>(pointer)
               : "";
  }

private:
  template <typename record> record *as(read_entry::kind kind) const {
    return what == kind ? static_cast<record *>(const_cast<void *>(pointer))
                        : nullptr;
  }
};

bool server_reads_dice(const char *word);
bool exit_written(const exit_entry &exit);
bool is_door(const exit_entry &exit);

mobile_facts facts_of(const mob_class &mob) {
  return mobile_facts{mob.hit_dice, mob.damage_dice,
                      server_reads_dice(mob.hit_dice),
                      server_reads_dice(mob.damage_dice)};
}

object_facts facts_of(const obj_class &obj) {
  object_facts facts;
  facts.item_type = obj.item_type;
  for (int i = 0; i < 4; i++)
    facts.values[i] = obj.values[i];
  return facts;
}

room_facts facts_of(const room_class &room) {
  room_facts facts;
  for (int d = 0; d < 6; d++) {
    const exit_entry &exit = room.exits[d];
    exit_facts &made = facts.exits[d];
    made.to_room = exit.to_room;
    made.key = exit.key;
    made.door_type = exit.door_type;
    made.written = exit_written(exit);
    made.door = is_door(exit);
    made.no_keywords = made.door && text_absent(exit.keywords);
  }
  return facts;
}

// A file of the world as the check sees it: what the world read of it,
// or, for the open area, its records as they stand in memory.
struct world_file {
  std::string name;        // as named
  size_t order = 0;        // its place among the findings
  bool listed = false;     // named in area.lst
  int32_t listed_line = 0; // ...on this line
  // Not read: the server stops at its name, or area.lst named the file
  // before (same_as, the index of that listing).
  bool skipped = false;
  size_t same_as = SIZE_MAX;
  bool read = false;
  const world_area *source = nullptr; // none when skipped
  help_class *helps = nullptr;
  // The open area's records stand in for the file: its log is made from
  // them, its "lines" number them, and the records are never destroyed.
  bool in_memory = false;
  std::vector<check_entry> entries;
  std::vector<mobile_facts> mobiles;
  std::vector<object_facts> objects;
  std::vector<room_facts> rooms;
  std::vector<checked_record> records; // by line - 1, in memory
  // The open area as the writer would save it, and its texts there, each
  // numbered by the record (line of entries) it belongs to: made only
  // when the texts cannot be taken from the records themselves.
  std::string saved_bytes;
  std::vector<text_span> saved_texts;
  bool texts_from_records = false;
  area_class *header = nullptr;
  uint32_t index = 0; // among the findings' file names

  // A record's vnum as the file writes it; the open area's are its own.
  int64_t vnum_written(const check_entry &entry) const {
    return entry.read != UINT32_MAX
               ? source->log.entries[entry.read].vnum_written
               : entry.vnum;
  }
  // The line of a room's exit in its file; 0 for the open area's.
  int32_t exit_line(const check_entry &entry, int d) const {
    return entry.read != UINT32_MAX
               ? source->log.entries[entry.read].exit_lines[d]
               : 0;
  }
  const mobile_facts &facts_of_mobile(const check_entry &entry) const {
    return mobiles[entry.facts];
  }
  const object_facts &facts_of_object(const check_entry &entry) const {
    return objects[entry.facts];
  }
  const room_facts &facts_of_room(const check_entry &entry) const {
    return rooms[entry.facts];
  }
  // Notes the facts of the entry's record.
  void take_facts(check_entry &entry) {
    switch (entry.what) {
    case read_entry::kind::mobile:
      entry.facts = static_cast<uint32_t>(mobiles.size());
      mobiles.push_back(facts_of(*entry.mobile()));
      break;
    case read_entry::kind::object:
      entry.facts = static_cast<uint32_t>(objects.size());
      objects.push_back(facts_of(*entry.object()));
      break;
    case read_entry::kind::room:
      entry.facts = static_cast<uint32_t>(rooms.size());
      rooms.push_back(facts_of(*entry.room()));
      break;
    default:
      break;
    }
  }
};

// The entries of a file read from disk, as the checks read them.
void take_entries(world_file &file) {
  file.entries.clear();
  if (file.source == nullptr)
    return;
  const std::vector<read_entry> &log = file.source->log.entries;
  file.entries.resize(log.size());
  for (size_t i = 0; i < log.size(); i++) {
    const read_entry &read = log[i];
    check_entry &entry = file.entries[i];
    entry.what = read.what;
    entry.letter = read.letter;
    entry.at_end = read.at_end;
    entry.vnum = read.vnum;
    entry.line = read.line;
    entry.read = static_cast<uint32_t>(i);
    switch (read.what) {
    case read_entry::kind::mobile:
      entry.pointer = read.mobile;
      break;
    case read_entry::kind::object:
      entry.pointer = read.object;
      break;
    case read_entry::kind::room:
      entry.pointer = read.room;
      break;
    case read_entry::kind::reset:
      entry.pointer = read.reset;
      break;
    default:
      entry.pointer = read.word.c_str();
      break;
    }
    file.take_facts(entry);
  }
}

// Where a vnum was first defined: its file and its place in that file's
// log. The server resolves a reference while it reads, so a record counts
// only when it comes before the reference.
struct definition {
  uint32_t file_after = 0; // the file + 1; 0: not defined
  uint32_t entry = 0;
  int32_t line = 0;
  bool present() const { return file_after != 0; }
  uint32_t file() const { return file_after - 1; }
};

// Zeroed by the system as it is first touched: a world whose vnums lie
// close together touches a few pages of it.
class vnum_table {
public:
  vnum_table()
      : slots(static_cast<definition *>(calloc(65536, sizeof(definition)))) {
    if (slots == nullptr)
      throw std::bad_alloc();
  }
  ~vnum_table() { free(slots); }
  vnum_table(const vnum_table &) = delete;
  vnum_table &operator=(const vnum_table &) = delete;
  definition &operator[](int16_t vnum) {
    return slots[static_cast<uint16_t>(vnum)];
  }

private:
  definition *slots;
};

using vnum_set = std::bitset<65536>;
inline size_t slot(int16_t vnum) {
  return static_cast<uint16_t>(vnum);
}

// The names of SPECFUNS.LST in small letters, and the numbers of
// SPELLS.LST; a list that cannot be read is not checked against.
struct known_names {
  bool have_specials = false;
  std::unordered_set<std::string> specials;
  bool have_spells = false;
  vnum_set spells;

  // An object value holds 32 bits; the list's numbers fit in 16.
  bool knows_spell(int32_t spell) const {
    return spell > 0 && spell <= 32767 &&
           spells.test(static_cast<size_t>(spell));
  }
};

std::string lower_case(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool read_list(const char *name, std::vector<std::string> &notes,
               const char *what, const std::function<void(FILE *)> &read) {
  FILE *stream = open_list_file(name);
  if (stream == nullptr) {
    notes.push_back(std::string(name) + ": no such list file; " + what +
                    " are not checked");
    return false;
  }
  parse_failure failure;
  if (!read_list_file(stream, failure, read)) {
    notes.push_back(std::string(name) + ":" + number(failure.line) + ": " +
                    failure.message + "; " + what + " are not checked");
    return false;
  }
  return true;
}

known_names read_known_names(std::vector<std::string> &notes) {
  known_names known;
  known.have_specials = read_list(
      "SPECFUNS.LST", notes, "special function names", [&](FILE *file) {
        for (;;) {
          read_text(file);
          if (strcmp(scratch_buffer, "END") == 0)
            return;
          known.specials.insert(lower_case(scratch_buffer));
        }
      });
  known.have_spells =
      read_list("SPELLS.LST", notes, "spell numbers", [&](FILE *file) {
        for (;;) {
          int letter = next_letter(file);
          if (letter == 'X' || letter == EOF)
            return;
          read_text(file);
          known.spells.set(slot(read_integer(file)));
        }
      });
  return known;
}

// Whether the server reads the dice word: a number (a sign, digits, and
// further numbers joined by "|"), any one character, a number, any one
// character, a number, and nothing more. It takes the two characters
// between the numbers without looking at them, so "1D4-2" boots too.
bool server_reads_dice(const char *word) {
  if (word == nullptr)
    return true; // written as "0d0+0"
  const char *p = word;
  auto read_number = [&]() {
    for (;;) {
      if (*p == '+' || *p == '-')
        p++;
      if (*p < '0' || *p > '9')
        return false;
      while (*p >= '0' && *p <= '9')
        p++;
      if (*p != '|')
        return true;
      p++;
    }
  };
  auto read_letter = [&]() {
    if (*p == '\0')
      return false;
    p++;
    return true;
  };
  return read_number() && read_letter() && read_number() && read_letter() &&
         read_number() && *p == '\0';
}

// Whether the writer writes the exit, and so whether the server has it.
bool exit_written(const exit_entry &exit) {
  return exit.to_room > 0 || exit.description != nullptr;
}

bool is_door(const exit_entry &exit) {
  return exit_written(exit) && (exit.door_type == 1 || exit.door_type == 2);
}

// What the Merc 2.1 server's own code looks up by name or vnum, and what
// it does without it. Those it creates or moves players to count as
// loaded and reached.
struct server_need {
  enum class kind : uint8_t { help, object, mobile, room };
  kind what;
  int16_t vnum;     // 0 for the help
  bool error;       // false: the server runs on
  bool executioner; // needed only when a mobile has spec_executioner
  const char *name; // Merc's name; for the help its keywords
  const char *effect;
};

const server_need server_needs[] = {
    {server_need::kind::help, 0, true, false, "greeting",
     "the server crashes at the first login"},
    {server_need::kind::object, 2, true, false, "one gold coin",
     "dropped gold stops the server"},
    {server_need::kind::object, 3, true, false, "gold coins",
     "dropped gold stops the server"},
    {server_need::kind::object, 10, true, false, "NPC corpse",
     "the server stops when a mobile dies"},
    {server_need::kind::object, 11, true, false, "PC corpse",
     "the server stops when a player dies"},
    {server_need::kind::object, 12, true, false, "severed head",
     "a death may stop the server"},
    {server_need::kind::object, 13, true, false, "torn heart",
     "a death may stop the server"},
    {server_need::kind::object, 14, true, false, "sliced arm",
     "a death may stop the server"},
    {server_need::kind::object, 15, true, false, "sliced leg",
     "a death may stop the server"},
    {server_need::kind::object, 16, true, false, "final turd",
     "a death may stop the server"},
    {server_need::kind::object, 20, true, false, "magic mushroom",
     "create food stops the server"},
    {server_need::kind::object, 21, true, false, "light ball",
     "continual light stops the server"},
    {server_need::kind::object, 22, true, false, "spring",
     "create spring stops the server"},
    {server_need::kind::object, 3700, true, false, "school mace",
     "new players stop the server"},
    {server_need::kind::object, 3701, true, false, "school dagger",
     "new players stop the server"},
    {server_need::kind::object, 3702, true, false, "school sword",
     "new players stop the server"},
    {server_need::kind::object, 3703, true, false, "school vest",
     "new players stop the server"},
    {server_need::kind::object, 3704, true, false, "school shield",
     "new players stop the server"},
    {server_need::kind::object, 3716, true, false, "school banner",
     "new players stop the server"},
    {server_need::kind::room, 2, true, false, "limbo",
     "idle players are put in no room"},
    {server_need::kind::room, 3054, true, false, "altar",
     "dead players are put in no room"},
    {server_need::kind::room, 3700, true, false, "school",
     "new players are put in no room"},
    {server_need::kind::mobile, 3060, true, true, "cityguard",
     "spec_executioner stops the server"},
    {server_need::kind::room, 3001, false, false, "temple",
     "recall says \"You are completely lost.\""},
    {server_need::kind::room, 1200, false, false, "chat",
     "immortals may be put in no room"},
    {server_need::kind::mobile, 3404, false, false, "gate spell",
     "casting gate stops the server"},
};

message need_message(const server_need &need) {
  static const char *const kinds[] = {"help", "object", "mobile", "room"};
  const char *what = kinds[static_cast<int>(need.what)];
  if (need.what == server_need::kind::help)
    return message("no %s \"%s\": %s").s(what).s(need.name).s(need.effect);
  return message("no %s %n (%s): %s")
      .s(what)
      .n(need.vnum)
      .s(need.name)
      .s(need.effect);
}

class world_checker {
public:
  world_checker(std::vector<world_file> &files, finding_list &found)
      : files(files), found(found) {}

  // A read-time error or a warning.
  check_finding &add(size_t order, const std::string &file, int32_t line,
                     bool error, const message &said) {
    return found.add(error ? stage::reading : stage::warning, order, file, line,
                     said);
  }
  check_finding &add(const world_file &file, int32_t line, bool error,
                     const message &said) {
    return found.add(error ? stage::reading : stage::warning, file.order,
                     file.index, line, said);
  }

  // Reports what the server's code needs when report_needs.
  void check(const known_names &known, bool report_needs) {
    for (size_t f = 0; f < files.size(); f++)
      if (files[f].read)
        define_records(f, known);
    for (size_t f = 0; f < files.size(); f++)
      if (files[f].read)
        resolve_references(f, known);
    judge_whole_world(report_needs);
  }

private:
  std::vector<world_file> &files;
  finding_list &found;
  vnum_table mobiles, objects, rooms;
  bool area_seen = false;
  vnum_set mobile_loaded, object_loaded;
  // A P reset fills only the newest copy of its container in the world,
  // and only when that copy lies on a room's floor: set by an O reset,
  // cleared by a G, E or P reset that makes a copy elsewhere.
  vnum_set on_floor;
  struct shop_line {
    size_t file;
    int32_t line;
    int16_t keeper;
  };
  std::vector<shop_line> shops;
  // The server keeps the last shop and special function of a mobile.
  vnum_set has_shop, has_special;
  std::map<int16_t, std::string> specials; // by mobile, in small letters

  // The facts of the room a definition names.
  const room_facts &room_of(const definition &known) const {
    const world_file &file = files[known.file()];
    return file.facts_of_room(file.entries[known.entry]);
  }

  uint64_t place(size_t file, int32_t line) const {
    return pack(files[file].index, static_cast<uint32_t>(line));
  }

  void define(vnum_table &table, const char *kind, size_t f, size_t e) {
    const check_entry &entry = files[f].entries[e];
    definition &known = table[entry.vnum];
    if (known.present()) {
      add(files[f], entry.line, true,
          message("%s %n is defined twice; first at %p")
              .s(kind)
              .n(entry.vnum)
              .packed(place(known.file(), known.line)));
      return;
    }
    known = definition{static_cast<uint32_t>(f + 1), static_cast<uint32_t>(e),
                       entry.line};
  }

  void define_records(size_t f, const known_names &known) {
    world_file &file = files[f];
    for (size_t e = 0; e < file.entries.size(); e++) {
      const check_entry &entry = file.entries[e];
      switch (entry.what) {
      case read_entry::kind::block:
        if (strcmp(entry.word(), "AREA") == 0)
          area_seen = true;
        else if (!area_seen && strcmp(entry.word(), "ROOMS") == 0)
          add(file, entry.line, true,
              message("#ROOMS comes before any #AREA of the world"));
        else if (!area_seen && strcmp(entry.word(), "RESETS") == 0)
          add(file, entry.line, true,
              message("#RESETS comes before any #AREA of the world"));
        // The server reads on past the end of the file for the blank
        // that would end the word, and its report of that never ends.
        if (strcmp(entry.word(), "$") == 0 && entry.at_end)
          add(file, entry.line, true,
              message("nothing follows \"#$\", not even a line break: the "
                      "server's boot hangs"));
        break;
      case read_entry::kind::mobile:
        check_vnum(file, entry, "mobile");
        define(mobiles, "mobile", f, e);
        check_dice(file, entry, "hit", file.facts_of_mobile(entry).hit_dice,
                   file.facts_of_mobile(entry).hit_reads);
        check_dice(file, entry, "damage",
                   file.facts_of_mobile(entry).damage_dice,
                   file.facts_of_mobile(entry).damage_reads);
        break;
      case read_entry::kind::object:
        check_vnum(file, entry, "object");
        define(objects, "object", f, e);
        check_spells(file, entry, known);
        break;
      case read_entry::kind::room:
        check_vnum(file, entry, "room");
        define(rooms, "room", f, e);
        break;
      default:
        break;
      }
    }
  }

  // The server keeps a vnum in 16 bits and hashes it into its tables: one
  // written outside 1 to 32767 becomes another number, and a negative one
  // lands outside them.
  void check_vnum(const world_file &file, const check_entry &entry,
                  const char *kind) {
    int64_t written = file.vnum_written(entry);
    if (written >= 1 && written <= 32767)
      return;
    message said("%s vnum %n is outside 1 to 32767");
    said.s(kind).n(written);
    if (written != entry.vnum)
      said.then(": the server reads it as %n").n(entry.vnum);
    add(file, entry.line, true, said);
  }

  void check_dice(const world_file &file, const check_entry &entry,
                  const char *which, const char *word, bool reads) {
    if (!reads)
      add(file, entry.line, true,
          message("mobile %n has %s dice \"%t\", not of the form NdN+N")
              .n(entry.vnum)
              .s(which)
              .packed(found.text(word)));
  }

  void check_spells(const world_file &file, const check_entry &entry,
                    const known_names &known) {
    const object_facts &object = file.facts_of_object(entry);
    item::value_range slots = item::spell_values(object.item_type);
    if (slots.empty() || !known.have_spells)
      return;
    const char *kind = item::kind_name(object.item_type);
    for (int i = slots.first; i <= slots.last; i++) {
      int32_t spell = object.values[i];
      if (spell > 0 && !known.knows_spell(spell))
        add(file, entry.line, true,
            message("%s %n has spell %n in value %n, which SPELLS.LST does not "
                    "list")
                .s(kind)
                .n(entry.vnum)
                .n(spell)
                .n(i));
    }
  }

  // Whether the definition comes before the entry in the server's reading.
  static bool before(const definition &known, size_t f, size_t e) {
    return known.present() &&
           (known.file() < f || (known.file() == f && known.entry < e));
  }

  // Reports a reference the server cannot resolve at this point; true
  // when it can. what names the reference.
  bool need(vnum_table &table, int16_t vnum, size_t f, size_t e, message what) {
    definition &known = table[vnum];
    if (before(known, f, e))
      return true;
    what.then(", which no earlier file defines");
    if (known.present())
      what.then(" (it comes later, at %p)")
          .packed(place(known.file(), known.line));
    add(files[f], files[f].entries[e].line, true, what);
    return false;
  }

  void resolve_references(size_t f, const known_names &known) {
    world_file &file = files[f];
    bool mobile_reset_seen = false;
    for (size_t e = 0; e < file.entries.size(); e++) {
      const check_entry &entry = file.entries[e];
      switch (entry.what) {
      case read_entry::kind::reset:
        resolve_reset(f, e, mobile_reset_seen);
        break;
      case read_entry::kind::shop:
        if (need(mobiles, entry.vnum, f, e,
                 message("shop names keeper %n").n(entry.vnum))) {
          shops.push_back(shop_line{f, entry.line, entry.vnum});
          if (has_shop.test(slot(entry.vnum)))
            add(file, entry.line, false,
                message("second shop for mobile %n: the server uses the last")
                    .n(entry.vnum));
          has_shop.set(slot(entry.vnum));
        }
        break;
      case read_entry::kind::special:
        resolve_special(f, e, known);
        break;
      default:
        break;
      }
    }
  }

  void resolve_reset(size_t f, size_t e, bool &mobile_reset_seen) {
    const check_entry &entry = files[f].entries[e];
    const reset_class &reset = *entry.reset();
    message object = message("reset loads object %n").n(reset.arg1);
    bool container = false;
    switch (reset.command) {
    case 'M':
      mobile_reset_seen = true;
      mobile_loaded.set(slot(reset.arg1));
      need(mobiles, reset.arg1, f, e,
           message("reset loads mobile %n").n(reset.arg1));
      need(rooms, reset.arg3, f, e,
           message("reset puts mobile %n in room %n")
               .n(reset.arg1)
               .n(reset.arg3));
      break;
    case 'O':
      object_loaded.set(slot(reset.arg1));
      on_floor.set(slot(reset.arg1));
      need(objects, reset.arg1, f, e, object);
      need(rooms, reset.arg3, f, e,
           message("reset puts object %n in room %n")
               .n(reset.arg1)
               .n(reset.arg3));
      break;
    case 'P':
      object_loaded.set(slot(reset.arg1));
      need(objects, reset.arg1, f, e, object);
      container = need(objects, reset.arg3, f, e,
                       message("reset puts object %n into container %n")
                           .n(reset.arg1)
                           .n(reset.arg3));
      if (container && !on_floor.test(slot(reset.arg3)))
        add(files[f], entry.line, false,
            message("put reset of object %n into %n, which lies in no room "
                    "when it runs: the server puts nothing")
                .n(reset.arg1)
                .n(reset.arg3));
      else
        on_floor.reset(slot(reset.arg1)); // inside its container
      break;
    case 'G':
    case 'E':
      on_floor.reset(slot(reset.arg1));
      object_loaded.set(slot(reset.arg1));
      need(objects, reset.arg1, f, e, object);
      if (!mobile_reset_seen)
        add(files[f], entry.line, false,
            message("'%c' reset of object %n comes before any 'M' reset of "
                    "its file")
                .n(reset.command)
                .n(reset.arg1));
      break;
    case 'D':
      resolve_door_reset(f, e);
      break;
    case 'R':
      need(rooms, reset.arg1, f, e,
           message("random exits reset names room %n").n(reset.arg1));
      if (reset.arg2 < 0 || reset.arg2 > 6)
        add(files[f], entry.line, true,
            message("random exits reset has count %n, not 0 to 6")
                .n(reset.arg2));
      break;
    }
  }

  void resolve_door_reset(size_t f, size_t e) {
    const check_entry &entry = files[f].entries[e];
    const reset_class &reset = *entry.reset();
    if (need(rooms, reset.arg1, f, e,
             message("door reset names room %n").n(reset.arg1))) {
      if (reset.arg2 < 0 || reset.arg2 > 5) {
        add(files[f], entry.line, true,
            message("door reset has direction %n, not 0 to 5").n(reset.arg2));
      } else {
        const exit_facts &exit = room_of(rooms[reset.arg1]).exits[reset.arg2];
        if (!exit.written)
          add(files[f], entry.line, true,
              message("door reset sets exit %s of room %n, which the room does "
                      "not have")
                  .s(direction_names[reset.arg2])
                  .n(reset.arg1));
        else if (!exit.door)
          add(files[f], entry.line, true,
              message("door reset sets exit %s of room %n, which is no door "
                      "(door type %n)")
                  .s(direction_names[reset.arg2])
                  .n(reset.arg1)
                  .n(exit.door_type));
      }
    }
    if (reset.arg3 < 0 || reset.arg3 > 2)
      add(files[f], entry.line, true,
          message("door reset has state %n, not 0 to 2").n(reset.arg3));
  }

  void resolve_special(size_t f, size_t e, const known_names &known) {
    const check_entry &entry = files[f].entries[e];
    if (entry.letter != 'M') {
      add(files[f], entry.line, true,
          message("special function line begins with '%c', not M, S or *")
              .n(entry.letter));
      return;
    }
    size_t length = strlen(entry.word());
    if (length >= server_word_limit) {
      // Its mobile is looked up first, its name read after.
      need(mobiles, entry.vnum, f, e,
           message("special function names mobile %n").n(entry.vnum));
      add(files[f], entry.line, true,
          message("special name of %n characters: the server stops")
              .n(static_cast<int64_t>(length)));
      return;
    }
    bool found_mobile = need(mobiles, entry.vnum, f, e,
                             message("special function %t names mobile %n")
                                 .packed(found.text(entry.word()))
                                 .n(entry.vnum));
    std::string name = lower_case(entry.word());
    if (known.have_specials && known.specials.count(name) == 0)
      add(files[f], entry.line, true,
          message("special function %t is not in SPECFUNS.LST")
              .packed(found.text(entry.word())));
    if (!found_mobile)
      return;
    if (has_special.test(slot(entry.vnum)))
      add(files[f], entry.line, false,
          message("second special for mobile %n: the server uses the last")
              .n(entry.vnum));
    has_special.set(slot(entry.vnum));
    specials[entry.vnum] = name;
  }

  bool has_help(const char *keywords) const {
    for (const world_file &file : files)
      for (help_class *help = file.helps; help != nullptr; help = help->next)
        if (help->keywords != nullptr && lower_case(help->keywords) == keywords)
          return true;
    return false;
  }

  // Counts what the server's code makes and where it puts players as
  // loaded and reached; reports what is missing when report_needs.
  void judge_server_needs(bool report_needs, vnum_set &reached) {
    bool executioner = false;
    for (const auto &special : specials)
      executioner = executioner || special.second == "spec_executioner";
    for (const server_need &need : server_needs) {
      if (need.executioner && !executioner)
        continue;
      bool present = true;
      switch (need.what) {
      case server_need::kind::help:
        present = has_help(need.name);
        break;
      case server_need::kind::object:
        object_loaded.set(slot(need.vnum));
        present = objects[need.vnum].present();
        break;
      case server_need::kind::mobile:
        mobile_loaded.set(slot(need.vnum));
        present = mobiles[need.vnum].present();
        break;
      case server_need::kind::room:
        reached.set(slot(need.vnum));
        present = rooms[need.vnum].present();
        break;
      }
      if (report_needs && !present)
        found.add(need.error ? stage::needs : stage::warning, 0, area_list_name,
                  0, need_message(need));
    }
  }

  // The rooms in the order the server resolves their exits: by hash
  // bucket, and within one the room read last first (each goes to the
  // head of its bucket).
  std::vector<std::pair<uint32_t, uint32_t>> rooms_in_hash_order() const {
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> buckets(
        server_room_buckets);
    for (size_t f = 0; f < files.size(); f++)
      for (size_t e = 0; e < files[f].entries.size(); e++) {
        const check_entry &entry = files[f].entries[e];
        if (entry.what == read_entry::kind::room)
          buckets[slot(entry.vnum) % server_room_buckets].emplace_back(
              static_cast<uint32_t>(f), static_cast<uint32_t>(e));
      }
    std::vector<std::pair<uint32_t, uint32_t>> order;
    for (const auto &bucket : buckets)
      order.insert(order.end(), bucket.rbegin(), bucket.rend());
    return order;
  }

  void judge_whole_world(bool report_needs) {
    vnum_set reached;
    judge_server_needs(report_needs, reached);
    for (const auto &room : rooms_in_hash_order())
      judge_exits(room.first, room.second, reached);
    for (world_file &file : files) {
      for (const check_entry &entry : file.entries) {
        if (entry.what == read_entry::kind::room &&
            !reached.test(slot(entry.vnum)))
          add(file, entry.line, false,
              message("room %n is reached by no exit").n(entry.vnum));
        if (entry.what == read_entry::kind::mobile &&
            !mobile_loaded.test(slot(entry.vnum)))
          add(file, entry.line, false,
              message("mobile %n is loaded by no reset").n(entry.vnum));
        if (entry.what == read_entry::kind::object)
          judge_object(file, entry);
      }
    }
    for (const shop_line &shop : shops)
      if (!mobile_loaded.test(slot(shop.keeper)))
        add(files[shop.file], shop.line, false,
            message("shop keeper %n is loaded by no reset").n(shop.keeper));
  }

  void judge_exits(size_t f, size_t e, vnum_set &reached) {
    const world_file &file = files[f];
    const check_entry &entry = file.entries[e];
    const room_facts &room = file.facts_of_room(entry);
    for (int d = 0; d < 6; d++) {
      const exit_facts &exit = room.exits[d];
      if (!exit.written)
        continue;
      int32_t line =
          file.exit_line(entry, d) != 0 ? file.exit_line(entry, d) : entry.line;
      const char *direction_name = direction_names[d];
      const int8_t direction = static_cast<int8_t>(d);
      if (exit.to_room > 0) {
        const definition &to = rooms[exit.to_room];
        if (!to.present()) {
          found
              .add(stage::exits, file.order, file.index, line,
                   message("exit %s of room %n leads to room %n, which no file "
                           "defines")
                       .s(direction_name)
                       .n(entry.vnum)
                       .n(exit.to_room))
              .direction = direction;
        } else {
          if (exit.to_room != entry.vnum)
            reached.set(slot(exit.to_room));
          if (room_of(to).exits[reverse_direction[d]].to_room != entry.vnum)
            add(file, line, false,
                message("exit %s of room %n leads to room %n, whose exit %s "
                        "does not lead back")
                    .s(direction_name)
                    .n(entry.vnum)
                    .n(exit.to_room)
                    .s(direction_names[reverse_direction[d]]))
                .direction = direction;
        }
      }
      if (!exit.door)
        continue;
      if (exit.no_keywords)
        add(file, line, false,
            message("door %s of room %n has no keywords")
                .s(direction_name)
                .n(entry.vnum))
            .direction = direction;
      // A closed door is walked through from the side that has none.
      const definition *beyond =
          exit.to_room > 0 && rooms[exit.to_room].present()
              ? &rooms[exit.to_room]
              : nullptr;
      if (beyond != nullptr && (beyond->file() != f || beyond->entry != e)) {
        const exit_facts &back = room_of(*beyond).exits[reverse_direction[d]];
        if (back.to_room == entry.vnum && !back.door)
          add(file, line, false,
              message("door %s of room %n is no door from room %n (exit %s)")
                  .s(direction_name)
                  .n(entry.vnum)
                  .n(exit.to_room)
                  .s(direction_names[reverse_direction[d]]))
              .direction = direction;
      }
      if (exit.key > 0 && !object_loaded.test(slot(exit.key)))
        add(file, line, false,
            message("door %s of room %n needs key %n, which no reset loads")
                .s(direction_name)
                .n(entry.vnum)
                .n(exit.key))
            .direction = direction;
    }
  }

  void judge_object(const world_file &file, const check_entry &entry) {
    if (!object_loaded.test(slot(entry.vnum)))
      add(file, entry.line, false,
          message("object %n is loaded by no reset").n(entry.vnum));
    const object_facts &object = file.facts_of_object(entry);
    int16_t key =
        static_cast<int16_t>(object.values[item::container_key_value]);
    if (object.item_type == item::container && key > 0 &&
        !object_loaded.test(slot(key)))
      add(file, entry.line, false,
          message("%s %n needs key %n, which no reset loads")
              .s(item::kind_name(item::container))
              .n(entry.vnum)
              .n(key));
  }
};

// What kept the world from reading the file is a finding; a file named in
// area.lst is reported there.
void note_reading(const world_file &file, world_checker &checker,
                  finding_list &found) {
  const world_area &read = *file.source;
  auto refuse = [&](const std::string &why) {
    if (file.listed)
      checker.add(file.order, area_list_name, file.listed_line, true,
                  message("%t").packed(
                      found.text("names " + file.name + ", which " + why)));
    else
      checker.add(file, 0, true, message("%t").packed(found.text(why)));
  };
  if (read.missing) {
    std::string why = file.listed ? "does not exist" : "no such file";
    // The server opens the name exactly as written.
    std::string near = file_resolve_name(file.name.c_str());
    if (near != file.name && access(near.c_str(), F_OK) == 0)
      why += " (there is " + near + "; the server matches names exactly)";
    refuse(why);
  } else if (read.irregular) {
    refuse(file.listed ? "is not a regular file" : "not a regular file");
  } else if (read.open_error != 0) {
    refuse(std::string("cannot be opened: ") + strerror(read.open_error));
  } else if (read.parse_failed) {
    std::string said = read.failure.message;
    // The server's fread_word stops at a long block name before it
    // could find the name unknown.
    if (read.failed_word_length >= server_word_limit)
      said = "block name of " +
             number(static_cast<long>(read.failed_word_length)) +
             " characters: the server stops";
    checker.add(file, read.failure.line, true,
                message("%t").packed(found.text(said)));
  }
}

std::string reset_name(char command, int16_t arg1, int16_t arg3) {
  std::string name = std::string("'") + command + "' reset of ";
  switch (command) {
  case 'M':
    return name + "mobile #" + number(arg1) + " in room #" + number(arg3);
  case 'O':
    return name + "object #" + number(arg1) + " in room #" + number(arg3);
  case 'P':
    return name + "object #" + number(arg1) + " into object #" + number(arg3);
  case 'D':
  case 'R':
    return name + "room #" + number(arg1);
  default:
    return name + "object #" + number(arg1);
  }
}

std::string record_name(const checked_record &record) {
  switch (record.what) {
  case checked_record::kind::block:
    return std::string("#") + block_words[record.block];
  case checked_record::kind::mobile:
    return "mobile #" + number(record.vnum);
  case checked_record::kind::object:
    return "object #" + number(record.vnum);
  case checked_record::kind::room:
    return "room #" + number(record.vnum);
  case checked_record::kind::reset:
    return reset_name(record.command, record.vnum, record.other);
  case checked_record::kind::shop:
    return "shop of mobile #" + number(record.vnum);
  case checked_record::kind::special:
    return "special of mobile #" + number(record.vnum);
  case checked_record::kind::none:
    break;
  }
  return std::string();
}

bool word_has_blank(const char *word) {
  for (const char *p = word; p != nullptr && *p != '\0'; p++)
    if (is_blank(static_cast<unsigned char>(*p)))
      return true;
  return false;
}

// Whether the reader would end #HELPS at the keywords: they read as "$".
bool reads_as_help_end(const char *keywords) {
  const char *p = text_or_empty(keywords);
  while (is_blank(static_cast<unsigned char>(*p)))
    p++;
  if (*p != '$')
    return false;
  for (p++; *p != '\0'; p++)
    if (!is_blank(static_cast<unsigned char>(*p)))
      return false;
  return true;
}

// A text as the server reads it from the file the writer makes: from its
// first byte that is not a blank; a line break that the writer puts after
// the text is part of it unless the text is blanks only.
struct written_text {
  const char *bytes; // null: a text that does not lie in its file
  size_t length;
  bool line_break_after;
  text_span::kind what;
  bool in_file = false; // bytes of a file, which may hold a NUL
};

written_text as_written(const char *stored, bool line_break,
                        text_span::kind what = text_span::kind::plain) {
  const char *p = text_or_empty(stored);
  while (is_blank(static_cast<unsigned char>(*p)))
    p++;
  size_t length = strlen(p);
  return written_text{p, length, line_break && length > 0, what};
}

bool read_file_bytes(const std::string &name, std::string &bytes) {
  bytes.clear();
  FILE *stream = file_open_regular(plain_name(name).c_str());
  if (stream == nullptr)
    return false;
  bool read = file_read_all(stream, bytes);
  fclose(stream);
  return read;
}

// The raw text, its blanks at the end dropped, on one line.
std::string raw_text(const char *bytes, size_t length) {
  std::string raw(bytes, length);
  while (!raw.empty() && is_blank(static_cast<unsigned char>(raw.back())))
    raw.pop_back();
  return on_one_line(raw);
}

// The texts of the world as the server reads them, file by file in its
// order: help keywords that end #HELPS for it, and its string space,
// where it stops, or how full it is.
class text_checker {
public:
  explicit text_checker(finding_list &found)
      : found(found),
        bytes_of_space(with_thousands(server_string_space::block_size)) {}

  // The file whose texts come next.
  void begin(const world_file &file) {
    current = &file;
    last_file = &file;
  }
  // One text of the current file, on the line of its record.
  void take(const written_text &text, int32_t line) {
    auto add = [&](stage when, const message &said) {
      found.add(when, current->order, current->index, line, said);
    };
    if (text.bytes != nullptr && text.what == text_span::kind::help_keywords &&
        text.length > 0 && text.bytes[0] == '$')
      add(stage::reading,
          message("help keywords \"%t\" start with \"$\", which ends #HELPS "
                  "for the server (\"Boot_db: # not found.\")")
              .packed(found.text(raw_text(text.bytes, text.length))));
    if (stopped)
      return;
    if (space.full()) {
      add(stage::reading,
          message("texts fill the server's string space (%k of %k bytes): it "
                  "stops before this one (\"Fread_string: MAX_STRING 1048576 "
                  "exceeded.\")")
              .n(space.used())
              .n(server_string_space::block_size));
      stopped = true;
      return;
    }
    space.read(text.bytes, text.bytes != nullptr ? text.length : 0,
               text.line_break_after, text.what, text.in_file);
    last_line = line;
    if (space.overran())
      ran_over(line);
  }
  void ran_over(int32_t line) {
    found.add(stage::reading, current->order, current->index, line,
              message("this text runs %k bytes past the end of the server's "
                      "%k bytes of string space: it writes beyond them and "
                      "crashes (or stops at the next text)")
                  .n(space.used_before_last() + space.written_last() -
                     server_string_space::block_size)
                  .n(server_string_space::block_size));
    stopped = true;
  }
  // A text of the open area as stored (no help keywords: those go through
  // take, which looks at their first letter).
  void take_stored(const char *stored, bool line_break, text_span::kind what,
                   int32_t line) {
    if (stopped)
      return;
    if (space.full()) {
      take(as_written(stored, line_break, what), line);
      return;
    }
    const char *p = text_or_empty(stored);
    while (is_blank(static_cast<unsigned char>(*p)))
      p++;
    space.read_text(p, line_break && *p != '\0', what);
    last_line = line;
    if (space.overran())
      ran_over(line);
  }
  // Whether the texts that follow can still count: only help keywords
  // do once the server has stopped.
  bool counting() const { return !stopped; }
  // The texts of a file as its log found them in its bytes: a file read
  // from disk, or the open area written and read back.
  void take_spans(const world_file &file) {
    if (file.skipped || !file.read)
      return;
    const std::vector<text_span> &texts =
        file.in_memory ? file.saved_texts : file.source->log.texts;
    if (texts.empty())
      return;
    if (!file.in_memory && !read_file_bytes(file.name, bytes))
      return;
    const std::string &content = file.in_memory ? file.saved_bytes : bytes;
    begin(file);
    for (const text_span &span : texts) {
      bool inside =
          span.start >= 0 && static_cast<uint64_t>(span.start) + span.length <
                                 static_cast<uint64_t>(content.size());
      take(written_text{inside ? content.data() + span.start : nullptr,
                        span.length, false, span.what, true},
           span.line);
    }
  }
  // As at the start: no text read.
  void reset() {
    space = server_string_space();
    stopped = false;
    current = last_file = nullptr;
    last_line = 0;
  }
  // After the last file: how full the space is.
  void finish(bool listed) {
    if (stopped || last_file == nullptr)
      return;
    if (space.full()) {
      found.add(stage::reading, last_file->order, last_file->index, last_line,
                message("texts fill the server's string space (%k of %k "
                        "bytes): it boots, but stops at the next text it reads "
                        "(a player's login)")
                    .n(space.used())
                    .n(server_string_space::block_size));
      return;
    }
    int64_t percent = std::min<int64_t>(
        99, (space.used() * 100 + server_string_space::block_size / 2) /
                server_string_space::block_size);
    if (percent < 90)
      return;
    message said(
        "texts use %k of the server's %k bytes of string space (%n %%)");
    said.n(space.used()).n(server_string_space::block_size).n(percent);
    if (listed)
      found.add(stage::warning, 0, area_list_name, 0, said);
    else
      found.add(stage::warning, last_file->order, last_file->index, 0, said);
  }

private:
  finding_list &found;
  const std::string bytes_of_space;
  server_string_space space;
  bool stopped = false;
  const world_file *current = nullptr;
  const world_file *last_file = nullptr;
  int32_t last_line = 0;
  std::string bytes;
};

// Asks the memory ahead for the record after the next one and for the
// texts of the next one, so that the walk over a long list, whose records
// lie scattered in memory, rarely waits.

void fetch(const void *p) {
  if (p != nullptr)
    __builtin_prefetch(p);
}
void fetch_record(const void *record, size_t size) {
  if (record != nullptr)
    for (size_t at = 0; at < size; at += 64)
      fetch(static_cast<const char *>(record) + at);
}
void fetch_texts(const mob_class &mob) {
  fetch(mob.names);
  fetch(mob.short_description);
  fetch(mob.long_description);
  fetch(mob.look_description);
  fetch(mob.hit_dice);
  fetch(mob.damage_dice);
}
void fetch_texts(const obj_class &obj) {
  fetch(obj.names);
  fetch(obj.short_description);
  fetch(obj.long_description);
  fetch(obj.action_description);
  fetch(obj.extra_descriptions);
}
void fetch_texts(const room_class &room) {
  fetch(room.title);
  // The first lines of a long description; past its end the bytes are
  // only asked for, never read.
  uintptr_t description = reinterpret_cast<uintptr_t>(room.description);
  if (description != 0)
    for (uintptr_t line = 0; line < 4; line++)
      fetch(reinterpret_cast<const void *>(description + 64 * line));
  fetch(room.extra_descriptions);
}

template <typename record, typename each>
void walk_ahead(record *head, each &&visit) {
  // A scout goes a few records ahead: the record after it is asked for,
  // and the texts of the one it stands on.
  const int ahead = 6;
  record *scout = head;
  for (int i = 0; i < ahead && scout != nullptr; i++) {
    fetch_record(scout, sizeof(record));
    scout = scout->next;
  }
  for (record *at = head; at != nullptr; at = at->next) {
    if (scout != nullptr) {
      fetch_record(scout->next, sizeof(record));
      fetch_texts(*scout);
      scout = scout->next;
    }
    visit(*at);
  }
}

// The log the reader would make of the open area once saved: what the
// writer writes, in its order, numbered where the file would have lines,
// with the facts of each record. The walk also hands the texts, as the
// reader would read them, to the text checker, unless the file would not
// read back as written (a record of vnum 0 ends its block, help keywords
// "$" end #HELPS, a dice word with a blank splits in two): then the area
// is written and read back afterwards (save_open_area), and texts_from_
// records is false.
void log_open_area(world_file &file, text_checker &texts) {
  file.read = true;
  file.entries.clear();
  file.records.clear();
  std::vector<reset_class *> resets = resets_in_written_order();
  // The last walk's sizes: grown a little at a time, vectors of a large
  // area would take their memory again and again.
  static size_t last_entries = 0, last_mobiles = 0, last_objects = 0,
                last_rooms = 0;
  file.entries.reserve(last_entries);
  file.records.reserve(last_entries);
  file.mobiles.reserve(last_mobiles);
  file.objects.reserve(last_objects);
  file.rooms.reserve(last_rooms);
  bool from_records = !check_texts_by_writing;
  for (help_class *help = help_list; help != nullptr && from_records;
       help = help->next)
    from_records = !reads_as_help_end(help->keywords);
  texts.begin(file);
  auto note = [&](read_entry::kind what, int16_t vnum, void *record,
                  checked_record named) -> check_entry & {
    file.records.push_back(named);
    file.entries.emplace_back();
    check_entry &entry = file.entries.back();
    entry.what = what;
    entry.vnum = vnum;
    entry.pointer = record;
    entry.line = static_cast<int32_t>(file.records.size());
    return entry;
  };
  auto named = [](checked_record::kind what, int16_t vnum) {
    checked_record record;
    record.what = what;
    record.vnum = vnum;
    return record;
  };
  auto block = [&](block_index which) -> int32_t {
    checked_record record;
    record.what = checked_record::kind::block;
    record.block = which;
    check_entry &entry = note(read_entry::kind::block, 0, nullptr, record);
    entry.pointer = block_words[which];
    return entry.line;
  };
  // Texts count until the server's string space stops; help keywords
  // come first in the file, so nothing after them is wanted then.
  auto text = [&](const char *stored, bool line_break, int32_t line,
                  text_span::kind what = text_span::kind::plain) {
    if (from_records && texts.counting())
      texts.take_stored(stored, line_break, what, line);
  };
  auto extras = [&](const extra_desc *extra, int32_t line) {
    for (; extra != nullptr; extra = extra->next) {
      text(extra->keywords, false, line);
      text(extra->description, true, line);
    }
  };
  int32_t line = block(area_block);
  text(file.header != nullptr ? file.header->area_string : nullptr, false,
       line);
  if (help_list != nullptr) {
    line = block(helps_block);
    for (const help_class *help = help_list; help != nullptr; help = help->next)
      if (from_records) {
        texts.take(
            as_written(help->keywords, false, text_span::kind::help_keywords),
            line);
        text(help->text, true, line);
      }
    text("$", false, line, text_span::kind::help_end);
  }
  struct line_of_mobile {
    int16_t vnum;
    const char *special;
  };
  std::vector<int16_t> shops;
  std::vector<line_of_mobile> specials;
  block(mobiles_block);
  walk_ahead(mob_list, [&](mob_class &mob) {
    check_entry &entry = note(read_entry::kind::mobile, mob.vnum, &mob,
                              named(checked_record::kind::mobile, mob.vnum));
    file.take_facts(entry);
    from_records = from_records && mob.vnum != 0 &&
                   !word_has_blank(mob.hit_dice) &&
                   !word_has_blank(mob.damage_dice);
    text(mob.names, false, entry.line);
    text(mob.short_description, false, entry.line);
    text(mob.long_description, true, entry.line, text_span::kind::mobile_long);
    text(mob.look_description, true, entry.line, text_span::kind::mobile_look);
    if (mob.shop != nullptr)
      shops.push_back(mob.vnum);
    if (!text_absent(mob.special_function))
      specials.push_back(line_of_mobile{mob.vnum, mob.special_function});
  });
  block(objects_block);
  walk_ahead(obj_list, [&](obj_class &obj) {
    check_entry &entry = note(read_entry::kind::object, obj.vnum, &obj,
                              named(checked_record::kind::object, obj.vnum));
    file.take_facts(entry);
    from_records = from_records && obj.vnum != 0;
    text(obj.names, false, entry.line);
    text(obj.short_description, false, entry.line,
         text_span::kind::object_short);
    text(obj.long_description, false, entry.line, text_span::kind::object_long);
    text(obj.action_description, false, entry.line,
         text_span::kind::object_action);
    extras(obj.extra_descriptions, entry.line);
  });
  block(rooms_block);
  walk_ahead(room_list, [&](room_class &room) {
    check_entry &entry = note(read_entry::kind::room, room.vnum, &room,
                              named(checked_record::kind::room, room.vnum));
    file.take_facts(entry);
    from_records = from_records && room.vnum != 0;
    text(room.title, false, entry.line);
    text(room.description, true, entry.line);
    for (const exit_entry &exit : room.exits)
      if (exit_written(exit)) {
        text(exit.description, true, entry.line);
        text(exit.keywords, false, entry.line);
      }
    extras(room.extra_descriptions, entry.line);
  });
  block(resets_block);
  for (reset_class *reset : resets) {
    checked_record record;
    record.what = checked_record::kind::reset;
    record.command = reset->command;
    record.vnum = reset->arg1;
    record.other = reset->arg3;
    note(read_entry::kind::reset, 0, reset, record);
  }
  block(shops_block);
  for (int16_t keeper : shops)
    note(read_entry::kind::shop, keeper, nullptr,
         named(checked_record::kind::shop, keeper));
  for (kept_shop_line *kept = kept_shops; kept != nullptr; kept = kept->next)
    note(read_entry::kind::shop, kept->keeper, nullptr,
         named(checked_record::kind::shop, kept->keeper));
  block(specials_block);
  auto special = [&](int16_t vnum, const char *name) {
    check_entry &entry = note(read_entry::kind::special, vnum, nullptr,
                              named(checked_record::kind::special, vnum));
    entry.letter = 'M';
    entry.pointer = text_or_empty(name);
  };
  for (const line_of_mobile &mobile : specials)
    special(mobile.vnum, mobile.special);
  for (kept_special_line *kept = kept_specials; kept != nullptr;
       kept = kept->next)
    special(kept->vnum, kept->name);
  // Looked at, never given back: the records stay the open area's.
  file.helps = help_list;
  file.texts_from_records = from_records;
  last_entries = file.entries.size();
  last_mobiles = file.mobiles.size();
  last_objects = file.objects.size();
  last_rooms = file.rooms.size();
}

// The open area as the server would read it once saved: the writer's
// bytes and the texts the reader finds in them, each numbered by the
// record of the open area's log it belongs to (0: none matches). Without
// the header its one text is not known and is written empty.
void save_open_area(world_file &file, area_class *header) {
  file.saved_bytes.clear();
  file.saved_texts.clear();
  // Made while the open area's lists are there to be written, and gone
  // while they are aside: closing a header empties the program's lists.
  std::unique_ptr<area_class> no_header;
  if (header == nullptr) {
    no_header = std::make_unique<area_class>();
    header = no_header.get();
  }
  char *buffer = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&buffer, &size);
  if (out == nullptr)
    return;
  bool written = write_area_stream(*header, out);
  fclose(out);
  if (written)
    file.saved_bytes.assign(buffer, size);
  free(buffer);
  open_area_aside aside;
  no_header.reset();
  if (file.saved_bytes.empty())
    return;
  FILE *in = fmemopen(&file.saved_bytes[0], file.saved_bytes.size(), "r");
  if (in == nullptr)
    return;
  reading_log saved;
  area_class read_header;
  parse_failure failure;
  current_line = 1;
  read_area_file(read_header, in, failure, &saved);
  fclose(in);
  read_header.close_area();
  const std::vector<check_entry> &records = file.entries;
  size_t entry = 0;
  for (text_span text : saved.texts) {
    while (entry + 1 < saved.entries.size() &&
           saved.entries[entry + 1].line <= text.line)
      entry++;
    bool matches = entry < saved.entries.size() && entry < records.size() &&
                   saved.entries[entry].what == records[entry].what &&
                   saved.entries[entry].vnum == records[entry].vnum;
    text.line = matches ? static_cast<int32_t>(entry + 1) : 0;
    file.saved_texts.push_back(text);
  }
}

// The files as the world read them, besides the open area's, each with
// its texts in the server's order.
void run_check(std::vector<world_file> &files, world_check_result &result,
               finding_list &found, bool report_needs, area_class *header) {
  found.now_in(phase::texts);
  text_checker texts(found);
  int32_t records = 0;
  for (size_t f = 0; f < files.size(); f++) {
    world_file &file = files[f];
    if (!file.in_memory) {
      take_entries(file);
      file.index = found.file_index(file.name);
      texts.take_spans(file);
      continue;
    }
    file.header = header;
    // Its name first: the texts' findings name it.
    file.index = found.file_index(file.name, records, 0);
    log_open_area(file, texts);
    found.set_record_count(file.index,
                           static_cast<int32_t>(file.records.size()));
    records += static_cast<int32_t>(file.records.size());
    if (file.texts_from_records)
      continue;
    // What the walk handed on is taken back: the texts of the files so
    // far are read again, this one as written and read back.
    save_open_area(file, header);
    found.drop(phase::texts);
    texts.reset();
    for (size_t g = 0; g <= f; g++)
      texts.take_spans(files[g]);
  }
  found.now_in(phase::reading);
  open_area_aside aside;
  known_names known = read_known_names(result.notes);
  world_checker checker(files, found);
  for (world_file &file : files)
    if (!file.skipped && !file.in_memory)
      note_reading(file, checker, found);
  found.now_in(phase::records);
  checker.check(known, report_needs);
  found.now_in(phase::texts);
  texts.finish(report_needs);
  found.now_in(phase::folder);
}

// The record each finding's line falls in: the last entry of its file's
// log that begins on or before the line.
void note_finding_records(const std::vector<world_file> &files,
                          world_check_result &result) {
  static const finding_kind kinds[] = {
      finding_kind::none,   finding_kind::mobile, finding_kind::object,
      finding_kind::room,   finding_kind::reset,  finding_kind::shop,
      finding_kind::special};
  std::map<size_t, const world_file *> by_order;
  for (const world_file &file : files)
    by_order[file.order] = &file;
  for (check_finding &finding : result.findings) {
    auto file = by_order.find(finding.order);
    if (finding.line <= 0 || file == by_order.end() ||
        file->second->name != result.file_names[finding.file].name)
      continue;
    const std::vector<check_entry> &entries = file->second->entries;
    // The open area's lines number its entries.
    size_t at = static_cast<size_t>(finding.line);
    auto after =
        at <= entries.size() && entries[at - 1].line == finding.line &&
                (at == entries.size() || entries[at].line > finding.line)
            ? entries.begin() + static_cast<std::ptrdiff_t>(at)
            : std::upper_bound(entries.begin(), entries.end(), finding.line,
                               [](int32_t line, const check_entry &entry) {
                                 return line < entry.line;
                               });
    if (after == entries.begin())
      continue;
    const check_entry &entry = *(after - 1);
    finding.kind = kinds[static_cast<int>(entry.what)];
    finding.has_vnum = entry.what != read_entry::kind::block &&
                       entry.what != read_entry::kind::reset;
    finding.vnum = finding.has_vnum ? entry.vnum : 0;
  }
}

// Findings about the open area's records name them instead of a line; the
// records go to the result, which names them when asked.
void name_unsaved_records(std::vector<world_file> &files,
                          world_check_result &result) {
  result.open_records.clear();
  for (world_file &file : files) {
    if (!file.in_memory)
      continue;
    const checked_file &named = result.file_names[file.index];
    for (check_finding &finding : result.findings)
      if (finding.order == file.order && finding.file == file.index &&
          finding.line > 0 &&
          static_cast<size_t>(finding.line) <= file.records.size()) {
        finding.record = named.records + finding.line - 1;
        const check_entry &entry = file.entries[finding.line - 1];
        finding.mobile = entry.mobile();
        finding.object = entry.object();
        finding.room = entry.room();
        finding.reset = entry.reset();
        if (entry.what == read_entry::kind::shop ||
            entry.what == read_entry::kind::special) {
          finding.about_shop = entry.what == read_entry::kind::shop;
          finding.keeper = entry.vnum;
        }
        finding.line = 0;
      }
    result.open_records.insert(result.open_records.end(), file.records.begin(),
                               file.records.end());
    std::vector<checked_record>().swap(file.records);
  }
}

// The file the open area stands in for: the first (and only read)
// listing of it, or none.
void mark_open_area(std::vector<world_file> &files, const char *open_name) {
  if (open_name == nullptr)
    return;
  named_file open(open_name);
  for (world_file &file : files)
    if (!file.skipped && named_file(file.name) == open) {
      file.in_memory = true;
      return;
    }
}

bool has_records(const world_file &file) {
  for (const check_entry &entry : file.entries)
    if (entry.what == read_entry::kind::mobile ||
        entry.what == read_entry::kind::object ||
        entry.what == read_entry::kind::room)
      return true;
  return false;
}

// The server opens an area.lst name exactly as written: the open area
// stands where area.lst names it in any letter case, but a name that
// matches it only so is a file the server does not find.
void note_open_name_case(const world_file &file, const char *open_name,
                         finding_list &found) {
  if (!file.listed || open_name == nullptr)
    return;
  std::string listed = plain_name(file.name);
  if (listed == open_name || access(listed.c_str(), F_OK) == 0)
    return;
  std::string why = "does not exist";
  if (access(open_name, F_OK) == 0)
    why += std::string(" (there is ") + open_name +
           "; the server matches names exactly)";
  found.add(stage::reading, file.order, area_list_name, file.listed_line,
            message("%t").packed(
                found.text("names " + file.name + ", which " + why)));
}

// The files area.lst names up to "$" as the world read them; problems
// with the list itself are findings. False when it cannot be read.
bool listed_files(const area_world &checked, std::vector<world_file> &files,
                  finding_list &found) {
  if (!checked.list_read) {
    found.add(stage::reading, 0, area_list_name, 0,
              message("cannot be read; the server needs it"));
    return false;
  }
  for (size_t i = 0; i < checked.listings.size(); i++) {
    const area_listing &listing = checked.listings[i];
    world_file file;
    file.name = listing.name;
    file.order = i + 1;
    file.listed = true;
    file.listed_line = listing.line;
    if (listing.too_long) {
      found.add(stage::reading, file.order, area_list_name, listing.line,
                message("file name of %n characters: the server stops")
                    .n(static_cast<int64_t>(listing.name.size())));
      file.skipped = true;
    } else if (listing.same_as != SIZE_MAX) {
      file.skipped = true;
      file.same_as = listing.same_as;
    } else {
      const world_area &area = *checked.files[listing.file];
      file.source = &area;
      file.in_memory = area.open;
      file.read = area.read;
      file.helps = area.lists.helps;
    }
    files.push_back(std::move(file));
  }
  if (checked.runs_on_line != 0) {
    // The server stops at the word: a name before it opens its file, the
    // "$" after every file is read.
    bool name = !checked.list_ended && !files.empty() &&
                files.back().listed_line == checked.runs_on_line;
    std::string word = name ? files.back().name : "\"$\"";
    std::string said =
        (checked.runs_on_quoted
             ? "the quote before " + word + " is never closed"
             : "nothing follows " + word + ", not even a line break") +
        ": the server stops (\"Fread_word: word too long\")";
    found.add(stage::reading, name ? files.back().order : files.size() + 1,
              area_list_name, checked.runs_on_line,
              message("%t").packed(found.text(said)));
  }
  if (!checked.list_ended)
    found.add(stage::reading, files.size() + 1, area_list_name,
              checked.list_end_line,
              message("ends without \"$\"; the server cannot boot without it"));
  return true;
}

// The server opens area.lst by that name only: a folder that has it in
// other letters only cannot boot. The name found, or "".
std::string area_list_in_other_case() {
  if (access(area_list_name, F_OK) == 0)
    return "";
  std::string found = file_resolve_name(area_list_name);
  return found == area_list_name ? "" : found;
}

void note_area_list_case(const std::string &other, finding_list &found) {
  found.add(stage::reading, 0, other, 0,
            message("the server opens %s; this folder has %t")
                .s(area_list_name)
                .packed(found.text(other)));
}

world_check_result check_files(const std::vector<std::string> &names,
                               const char *open_name, area_class *header,
                               const std::string &area_list_other = "") {
  std::vector<world_file> files(names.size());
  for (size_t i = 0; i < names.size(); i++) {
    files[i].name = names[i];
    files[i].order = i;
  }
  mark_open_area(files, open_name);
  std::vector<std::unique_ptr<world_area>> areas;
  for (world_file &file : files) {
    if (file.in_memory)
      continue;
    areas.push_back(std::make_unique<world_area>());
    areas.back()->name = file.name;
    read_world_area(*areas.back());
    file.source = areas.back().get();
    file.read = file.source->read;
    file.helps = file.source->lists.helps;
  }
  world_check_result result;
  finding_list found;
  if (!area_list_other.empty())
    note_area_list_case(area_list_other, found);
  run_check(files, result, found, false, header);
  found.hand_over(result, static_cast<int>(files.size()));
  note_finding_records(files, result);
  name_unsaved_records(files, result);
  return result;
}

world_check_result check_folder(const char *open_name, area_class *header) {
  std::string other = area_list_in_other_case();
  if (!other.empty()) {
    world_check_result result;
    finding_list found;
    note_area_list_case(other, found);
    found.hand_over(result, 0);
    return result;
  }
  if (access(area_list_name, F_OK) != 0) {
    std::vector<std::string> names = list_area_files();
    // A new file not yet written joins the others in name order.
    if (open_name != nullptr && *open_name != '\0' &&
        std::find(names.begin(), names.end(), named_file(open_name).name) ==
            names.end() &&
        access(open_name, F_OK) != 0)
      names.insert(
          std::lower_bound(names.begin(), names.end(), std::string(open_name)),
          open_name);
    return check_files(names, open_name, header);
  }
  // A world of its own: the one the editor shows is left as it is.
  area_world checked;
  read_world(checked, open_name);
  world_check_result result;
  finding_list found;
  std::vector<world_file> files;
  bool listed = listed_files(checked, files, found);
  for (const world_file &file : files)
    if (file.in_memory)
      note_open_name_case(file, open_name, found);
  // The open area that area.lst does not name yet is checked too, as the
  // server would see it once named: after the files it names.
  bool open_unlisted = checked.list_read && !checked.open_listed &&
                       open_name != nullptr && *open_name != '\0';
  if (open_unlisted) {
    world_file open;
    open.name = open_name;
    open.order = files.size() + 1;
    open.source = checked.files[checked.open_index].get();
    open.in_memory = true;
    files.push_back(std::move(open));
  }
  run_check(files, result, found, listed, header);
  int distinct = 0;
  for (const world_file &file : files) {
    if (file.same_as == SIZE_MAX) {
      distinct++;
      continue;
    }
    // The server reads it again, and its first record is a vnum it has.
    const world_file &first = files[file.same_as];
    bool stops = !first.read || has_records(first);
    found.add(stops ? stage::reading : stage::warning, file.order,
              area_list_name, file.listed_line,
              message(stops ? "%t is listed twice: the server stops at its "
                              "first record"
                            : "%t is listed twice: the server reads it twice")
                  .packed(found.text(first.name)));
  }
  std::vector<named_file> listed_names;
  for (const world_file &file : files)
    if (file.listed)
      listed_names.emplace_back(file.name);
  size_t order = files.size() + 1;
  std::vector<std::string> unnamed = list_area_files();
  // Not written yet, the open area is no file of the folder, but it is
  // one area.lst does not name.
  if (open_unlisted && std::find(unnamed.begin(), unnamed.end(),
                                 std::string(open_name)) == unnamed.end())
    unnamed.insert(std::lower_bound(unnamed.begin(), unnamed.end(),
                                    std::string(open_name)),
                   open_name);
  for (const std::string &name : unnamed) {
    named_file identity(name);
    bool named = std::find(listed_names.begin(), listed_names.end(),
                           identity) != listed_names.end();
    if (!named)
      found.add(stage::warning,
                open_unlisted && name == files.back().name ? files.back().order
                                                           : order++,
                name, 0, message("area.lst does not name this file"));
  }
  found.hand_over(result, distinct);
  note_finding_records(files, result);
  name_unsaved_records(files, result);
  return result;
}

std::string texts_of(const world_check_result &result, uint64_t packed) {
  size_t at = static_cast<size_t>(packed >> 32);
  size_t length = static_cast<size_t>(packed & 0xFFFFFFFFu);
  if (at > result.texts.size())
    return std::string();
  return result.texts.substr(at, length);
}

std::string place_of(const world_check_result &result, uint64_t packed) {
  size_t file = static_cast<size_t>(packed >> 32);
  int32_t line = static_cast<int32_t>(packed & 0xFFFFFFFFu);
  if (file >= result.file_names.size())
    return std::string();
  const checked_file &at = result.file_names[file];
  if (at.records >= 0 && line > 0 && line <= at.record_count &&
      static_cast<size_t>(at.records + line - 1) < result.open_records.size())
    return at.name + " (" +
           record_name(result.open_records[at.records + line - 1]) + ")";
  return at.name + ":" + number(line);
}

} // namespace

// The files themselves, without what the editor plans for them.
world_check_result check_world(const std::vector<std::string> &names) {
  files_as_on_disk on_disk;
  return check_files(names, nullptr, nullptr);
}

world_check_result check_folder_world() {
  files_as_on_disk on_disk;
  return check_folder(nullptr, nullptr);
}

world_check_result check_open_world(const char *open_file_name) {
  return check_folder(open_file_name, nullptr);
}

world_check_result check_open_world(area_class &open_area) {
  return check_folder(open_area.file_name, &open_area);
}

namespace {

world_check_result check_open_area(const char *open_file_name,
                                   area_class *header) {
  if (access(area_list_name, F_OK) == 0)
    return check_folder(open_file_name, header);
  // Other .are files of the folder are no world the builder named.
  const char *name = open_file_name != nullptr ? open_file_name : "";
  return check_files({std::string(name)}, name, header,
                     area_list_in_other_case());
}

} // namespace

world_check_result check_open_area(const char *open_file_name) {
  return check_open_area(open_file_name, nullptr);
}

world_check_result check_open_area(area_class &open_area) {
  return check_open_area(open_area.file_name, &open_area);
}

const std::string &finding_file(const world_check_result &result,
                                const check_finding &finding) {
  static const std::string none;
  return finding.file < result.file_names.size()
             ? result.file_names[finding.file].name
             : none;
}

std::string finding_text(const world_check_result &result,
                         const check_finding &finding) {
  std::string text;
  size_t arg = 0;
  auto next = [&]() -> uint64_t {
    return arg < 5 ? finding.message.args[arg++] : 0;
  };
  for (const char *part : finding.message.parts) {
    if (part == nullptr)
      break;
    for (const char *p = part; *p != '\0'; p++) {
      if (*p != '%' || p[1] == '\0') {
        text.push_back(*p);
        continue;
      }
      switch (*++p) {
      case 'n':
        text += std::to_string(static_cast<int64_t>(next()));
        break;
      case 'k':
        text += with_thousands(static_cast<int64_t>(next()));
        break;
      case 'c':
        text.push_back(static_cast<char>(next()));
        break;
      case 's':
        text += reinterpret_cast<const char *>(static_cast<uintptr_t>(next()));
        break;
      case 't':
        text += texts_of(result, next());
        break;
      case 'p':
        text += place_of(result, next());
        break;
      default:
        text.push_back(*p);
        break;
      }
    }
  }
  return text;
}

std::string finding_record(const world_check_result &result,
                           const check_finding &finding) {
  if (finding.record < 0 ||
      static_cast<size_t>(finding.record) >= result.open_records.size())
    return std::string();
  return record_name(result.open_records[finding.record]);
}

const char *finding_kind_name(const check_finding &finding) {
  static const char *const names[] = {"",      "mobile", "object", "room",
                                      "reset", "shop",   "special"};
  return names[static_cast<int>(finding.kind)];
}

std::string finding_line(const world_check_result &result,
                         const check_finding &finding) {
  std::string text = finding_file(result, finding);
  if (finding.line != 0)
    text += ":" + number(finding.line);
  std::string record = finding_record(result, finding);
  if (!record.empty())
    text += ": " + record;
  text += finding.error ? ": error: " : ": warning: ";
  return text + finding_text(result, finding);
}

bool same_finding(const world_check_result &a_result, const check_finding &a,
                  const world_check_result &b_result, const check_finding &b) {
  if (a.line != b.line || a.error != b.error ||
      (a.record < 0) != (b.record < 0) ||
      finding_file(a_result, a) != finding_file(b_result, b))
    return false;
  if (a.record >= 0) {
    const checked_record &x = a_result.open_records[a.record];
    const checked_record &y = b_result.open_records[b.record];
    if (x.what != y.what || x.vnum != y.vnum ||
        (x.what == checked_record::kind::reset &&
         (x.command != y.command || x.other != y.other)) ||
        (x.what == checked_record::kind::block && x.block != y.block))
      return false;
  }
  return finding_text(a_result, a) == finding_text(b_result, b);
}

void insert_finding(world_check_result &result, size_t place,
                    const std::string &file, bool error,
                    const std::string &message_text) {
  check_finding finding;
  finding.file = static_cast<uint32_t>(result.file_names.size());
  result.file_names.push_back(checked_file{file, -1, 0});
  finding.error = error;
  finding.message.parts[0] = "%t";
  finding.message.args[0] = pack(static_cast<uint32_t>(result.texts.size()),
                                 static_cast<uint32_t>(message_text.size()));
  result.texts += message_text;
  result.findings.insert(
      result.findings.begin() +
          static_cast<std::ptrdiff_t>(std::min(place, result.findings.size())),
      finding);
  (error ? result.errors : result.warnings)++;
}

std::string check_summary(const world_check_result &result) {
  auto counted = [](int n, const char *one, const char *many) {
    return number(n) + " " + (n == 1 ? one : many);
  };
  return counted(result.errors, "error", "errors") + ", " +
         counted(result.warnings, "warning", "warnings") + " in " +
         counted(result.files, "file", "files") + ".";
}

bool server_puts_players_in(int16_t room_vnum) {
  for (const server_need &need : server_needs)
    if (need.what == server_need::kind::room && need.vnum == room_vnum)
      return true;
  return false;
}
