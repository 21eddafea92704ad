// The world check: every file as the world model reads it (area/world.h),
// in the server's order with the reader's log, then three walks over the logs:
// records as they are defined, references as the server resolves them while it
// reads, and what can only be judged once the whole world is known. The errors
// come in the order the server meets them, so the first one printed is the one
// it stops at.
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
#include <string>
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

namespace {

const char area_list_name[] = "area.lst"; // as the server opens it

const char *const direction_names[6] = {"north", "east", "south",
                                        "west",  "up",   "down"};
const int reverse_direction[6] = {2, 3, 0, 1, 5, 4};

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

struct staged_finding {
  check_finding finding;
  stage when;
};

class finding_list {
public:
  check_finding &add(stage when, size_t order, const std::string &file,
                     int32_t line, const std::string &message) {
    list.push_back(staged_finding{
        check_finding{file, line, when != stage::warning, message, order},
        when});
    return list.back().finding;
  }
  // The errors as the server meets them, then the warnings.
  void hand_over(world_check_result &result, int files) {
    std::stable_sort(list.begin(), list.end(),
                     [](const staged_finding &a, const staged_finding &b) {
                       if (a.when != b.when)
                         return a.when < b.when;
                       if (a.when == stage::exits || a.when == stage::needs)
                         return false; // already in their order
                       if (a.finding.order != b.finding.order)
                         return a.finding.order < b.finding.order;
                       return a.finding.line < b.finding.line;
                     });
    result.findings.clear();
    result.errors = 0;
    result.warnings = 0;
    for (staged_finding &staged : list) {
      (staged.finding.error ? result.errors : result.warnings)++;
      result.findings.push_back(std::move(staged.finding));
    }
    list.clear();
    result.files = files;
  }

private:
  std::vector<staged_finding> list;
};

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
  reading_log memory_log;
  std::vector<std::string> record_names; // by line - 1
  // The open area as the writer would save it, and its texts there, each
  // numbered by the record (line of memory_log) it belongs to.
  std::string saved_bytes;
  std::vector<text_span> saved_texts;

  const reading_log &log() const {
    return in_memory || source == nullptr ? memory_log : source->log;
  }
};

// Where a vnum was first defined: its file and its place in that file's
// log. The server resolves a reference while it reads, so a record counts
// only when it comes before the reference.
template <typename record> struct definition {
  record *first = nullptr;
  uint32_t file = 0;
  uint32_t entry = 0;
  int32_t line = 0;
};

template <typename record> class vnum_table {
public:
  vnum_table() : slots(65536) {}
  definition<record> &operator[](int16_t vnum) {
    return slots[static_cast<uint16_t>(vnum)];
  }

private:
  std::vector<definition<record>> slots;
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

std::string need_message(const server_need &need) {
  static const char *const kinds[] = {"help", "object", "mobile", "room"};
  std::string what = std::string("no ") + kinds[static_cast<int>(need.what)];
  if (need.what == server_need::kind::help)
    return what + " \"" + need.name + "\": " + need.effect;
  return what + " " + number(need.vnum) + " (" + need.name +
         "): " + need.effect;
}

class world_checker {
public:
  world_checker(std::vector<world_file> &files, finding_list &found)
      : files(files), found(found) {}

  // A read-time error or a warning.
  check_finding &add(size_t order, const std::string &file, int32_t line,
                     bool error, const std::string &message) {
    return found.add(error ? stage::reading : stage::warning, order, file, line,
                     message);
  }
  check_finding &add(const world_file &file, int32_t line, bool error,
                     const std::string &message) {
    return add(file.order, file.name, line, error, message);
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
  vnum_table<mob_class> mobiles;
  vnum_table<obj_class> objects;
  vnum_table<room_class> rooms;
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

  std::string place(size_t file, int32_t line) const {
    const world_file &at = files[file];
    if (at.in_memory && line > 0 &&
        static_cast<size_t>(line) <= at.record_names.size())
      return at.name + " (" + at.record_names[line - 1] + ")";
    return at.name + ":" + number(line);
  }

  template <typename record>
  void define(vnum_table<record> &table, const char *kind, record *made,
              size_t f, size_t e) {
    const read_entry &entry = files[f].log().entries[e];
    definition<record> &known = table[entry.vnum];
    if (known.first != nullptr) {
      add(files[f], entry.line, true,
          std::string(kind) + " " + number(entry.vnum) +
              " is defined twice; first at " + place(known.file, known.line));
      return;
    }
    known = definition<record>{made, static_cast<uint32_t>(f),
                               static_cast<uint32_t>(e), entry.line};
  }

  void define_records(size_t f, const known_names &known) {
    world_file &file = files[f];
    for (size_t e = 0; e < file.log().entries.size(); e++) {
      const read_entry &entry = file.log().entries[e];
      switch (entry.what) {
      case read_entry::kind::block:
        if (entry.word == "AREA")
          area_seen = true;
        else if (!area_seen &&
                 (entry.word == "ROOMS" || entry.word == "RESETS"))
          add(file, entry.line, true,
              "#" + entry.word + " comes before any #AREA of the world");
        // The server reads on past the end of the file for the blank
        // that would end the word, and its report of that never ends.
        if (entry.word == "$" && entry.at_end)
          add(file, entry.line, true,
              "nothing follows \"#$\", not even a line break: the "
              "server's boot hangs");
        break;
      case read_entry::kind::mobile:
        check_vnum(file, entry, "mobile");
        define(mobiles, "mobile", entry.mobile, f, e);
        check_dice(file, entry, "hit", entry.mobile->hit_dice);
        check_dice(file, entry, "damage", entry.mobile->damage_dice);
        break;
      case read_entry::kind::object:
        check_vnum(file, entry, "object");
        define(objects, "object", entry.object, f, e);
        check_spells(file, entry, known);
        break;
      case read_entry::kind::room:
        check_vnum(file, entry, "room");
        define(rooms, "room", entry.room, f, e);
        break;
      default:
        break;
      }
    }
  }

  // The server keeps a vnum in 16 bits and hashes it into its tables: one
  // written outside 1 to 32767 becomes another number, and a negative one
  // lands outside them.
  void check_vnum(const world_file &file, const read_entry &entry,
                  const char *kind) {
    if (entry.vnum_written >= 1 && entry.vnum_written <= 32767)
      return;
    std::string message = std::string(kind) + " vnum " +
                          number(static_cast<long>(entry.vnum_written)) +
                          " is outside 1 to 32767";
    if (entry.vnum_written != entry.vnum)
      message += ": the server reads it as " + number(entry.vnum);
    add(file, entry.line, true, message);
  }

  void check_dice(const world_file &file, const read_entry &entry,
                  const char *which, const char *word) {
    if (!server_reads_dice(word))
      add(file, entry.line, true,
          "mobile " + number(entry.vnum) + " has " + which + " dice \"" + word +
              "\", not of the form NdN+N");
  }

  void check_spells(const world_file &file, const read_entry &entry,
                    const known_names &known) {
    const obj_class &object = *entry.object;
    item::value_range slots = item::spell_values(object.item_type);
    if (slots.empty() || !known.have_spells)
      return;
    const char *kind = item::kind_name(object.item_type);
    for (int i = slots.first; i <= slots.last; i++) {
      int32_t spell = object.values[i];
      if (spell > 0 && !known.knows_spell(spell))
        add(file, entry.line, true,
            std::string(kind) + " " + number(entry.vnum) + " has spell " +
                number(spell) + " in value " + number(i) +
                ", which SPELLS.LST does not list");
    }
  }

  // Whether the definition comes before the entry in the server's reading.
  template <typename record>
  static bool before(const definition<record> &known, size_t f, size_t e) {
    return known.first != nullptr &&
           (known.file < f || (known.file == f && known.entry < e));
  }

  // Reports a reference the server cannot resolve at this point; true
  // when it can.
  template <typename record>
  bool need(vnum_table<record> &table, int16_t vnum, size_t f, size_t e,
            const std::string &what) {
    definition<record> &known = table[vnum];
    if (before(known, f, e))
      return true;
    std::string message = what + ", which no earlier file defines";
    if (known.first != nullptr)
      message += " (it comes later, at " + place(known.file, known.line) + ")";
    add(files[f], files[f].log().entries[e].line, true, message);
    return false;
  }

  void resolve_references(size_t f, const known_names &known) {
    world_file &file = files[f];
    bool mobile_reset_seen = false;
    for (size_t e = 0; e < file.log().entries.size(); e++) {
      const read_entry &entry = file.log().entries[e];
      switch (entry.what) {
      case read_entry::kind::reset:
        resolve_reset(f, e, mobile_reset_seen);
        break;
      case read_entry::kind::shop:
        if (need(mobiles, entry.vnum, f, e,
                 "shop names keeper " + number(entry.vnum))) {
          shops.push_back(shop_line{f, entry.line, entry.vnum});
          if (has_shop.test(slot(entry.vnum)))
            add(file, entry.line, false,
                "second shop for mobile " + number(entry.vnum) +
                    ": the server uses the last");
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
    const read_entry &entry = files[f].log().entries[e];
    const reset_class &reset = *entry.reset;
    std::string object = "reset loads object " + number(reset.arg1);
    bool container = false;
    switch (reset.command) {
    case 'M':
      mobile_reset_seen = true;
      mobile_loaded.set(slot(reset.arg1));
      need(mobiles, reset.arg1, f, e,
           "reset loads mobile " + number(reset.arg1));
      need(rooms, reset.arg3, f, e,
           "reset puts mobile " + number(reset.arg1) + " in room " +
               number(reset.arg3));
      break;
    case 'O':
      object_loaded.set(slot(reset.arg1));
      on_floor.set(slot(reset.arg1));
      need(objects, reset.arg1, f, e, object);
      need(rooms, reset.arg3, f, e,
           "reset puts object " + number(reset.arg1) + " in room " +
               number(reset.arg3));
      break;
    case 'P':
      object_loaded.set(slot(reset.arg1));
      need(objects, reset.arg1, f, e, object);
      container = need(objects, reset.arg3, f, e,
                       "reset puts object " + number(reset.arg1) +
                           " into container " + number(reset.arg3));
      if (container && !on_floor.test(slot(reset.arg3)))
        add(files[f], entry.line, false,
            "put reset of object " + number(reset.arg1) + " into " +
                number(reset.arg3) +
                ", which lies in no room when it runs: the server puts "
                "nothing");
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
            std::string("'") + reset.command + "' reset of object " +
                number(reset.arg1) + " comes before any 'M' reset of its file");
      break;
    case 'D':
      resolve_door_reset(f, e);
      break;
    case 'R':
      need(rooms, reset.arg1, f, e,
           "random exits reset names room " + number(reset.arg1));
      if (reset.arg2 < 0 || reset.arg2 > 6)
        add(files[f], entry.line, true,
            "random exits reset has count " + number(reset.arg2) +
                ", not 0 to 6");
      break;
    }
  }

  void resolve_door_reset(size_t f, size_t e) {
    const read_entry &entry = files[f].log().entries[e];
    const reset_class &reset = *entry.reset;
    if (need(rooms, reset.arg1, f, e,
             "door reset names room " + number(reset.arg1))) {
      if (reset.arg2 < 0 || reset.arg2 > 5) {
        add(files[f], entry.line, true,
            "door reset has direction " + number(reset.arg2) + ", not 0 to 5");
      } else {
        const exit_entry &exit = rooms[reset.arg1].first->exits[reset.arg2];
        std::string which = std::string("door reset sets exit ") +
                            direction_names[reset.arg2] + " of room " +
                            number(reset.arg1);
        if (!exit_written(exit))
          add(files[f], entry.line, true,
              which + ", which the room does not have");
        else if (!is_door(exit))
          add(files[f], entry.line, true,
              which + ", which is no door (door type " +
                  number(exit.door_type) + ")");
      }
    }
    if (reset.arg3 < 0 || reset.arg3 > 2)
      add(files[f], entry.line, true,
          "door reset has state " + number(reset.arg3) + ", not 0 to 2");
  }

  void resolve_special(size_t f, size_t e, const known_names &known) {
    const read_entry &entry = files[f].log().entries[e];
    if (entry.letter != 'M') {
      add(files[f], entry.line, true,
          std::string("special function line begins with '") + entry.letter +
              "', not M, S or *");
      return;
    }
    if (entry.word.size() >= server_word_limit) {
      // Its mobile is looked up first, its name read after.
      need(mobiles, entry.vnum, f, e,
           "special function names mobile " + number(entry.vnum));
      add(files[f], entry.line, true,
          "special name of " + number(static_cast<long>(entry.word.size())) +
              " characters: the server stops");
      return;
    }
    bool found_mobile = need(mobiles, entry.vnum, f, e,
                             "special function " + entry.word +
                                 " names mobile " + number(entry.vnum));
    std::string name = lower_case(entry.word);
    if (known.have_specials && known.specials.count(name) == 0)
      add(files[f], entry.line, true,
          "special function " + entry.word + " is not in SPECFUNS.LST");
    if (!found_mobile)
      return;
    if (has_special.test(slot(entry.vnum)))
      add(files[f], entry.line, false,
          "second special for mobile " + number(entry.vnum) +
              ": the server uses the last");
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
        present = objects[need.vnum].first != nullptr;
        break;
      case server_need::kind::mobile:
        mobile_loaded.set(slot(need.vnum));
        present = mobiles[need.vnum].first != nullptr;
        break;
      case server_need::kind::room:
        reached.set(slot(need.vnum));
        present = rooms[need.vnum].first != nullptr;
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
  std::vector<std::pair<size_t, size_t>> rooms_in_hash_order() const {
    struct place {
      size_t bucket, sequence, file, entry;
    };
    std::vector<place> places;
    for (size_t f = 0; f < files.size(); f++)
      for (size_t e = 0; e < files[f].log().entries.size(); e++) {
        const read_entry &entry = files[f].log().entries[e];
        if (entry.what == read_entry::kind::room)
          places.push_back(place{slot(entry.vnum) % server_room_buckets,
                                 places.size(), f, e});
      }
    std::sort(places.begin(), places.end(), [](const place &a, const place &b) {
      if (a.bucket != b.bucket)
        return a.bucket < b.bucket;
      return a.sequence > b.sequence;
    });
    std::vector<std::pair<size_t, size_t>> order;
    for (const place &p : places)
      order.emplace_back(p.file, p.entry);
    return order;
  }

  void judge_whole_world(bool report_needs) {
    vnum_set reached;
    judge_server_needs(report_needs, reached);
    for (const auto &room : rooms_in_hash_order())
      judge_exits(files[room.first],
                  files[room.first].log().entries[room.second], reached);
    for (world_file &file : files) {
      for (const read_entry &entry : file.log().entries) {
        if (entry.what == read_entry::kind::room &&
            !reached.test(slot(entry.vnum)))
          add(file, entry.line, false,
              "room " + number(entry.vnum) + " is reached by no exit");
        if (entry.what == read_entry::kind::mobile &&
            !mobile_loaded.test(slot(entry.vnum)))
          add(file, entry.line, false,
              "mobile " + number(entry.vnum) + " is loaded by no reset");
        if (entry.what == read_entry::kind::object)
          judge_object(file, entry);
      }
    }
    for (const shop_line &shop : shops)
      if (!mobile_loaded.test(slot(shop.keeper)))
        add(files[shop.file], shop.line, false,
            "shop keeper " + number(shop.keeper) + " is loaded by no reset");
  }

  void judge_exits(const world_file &file, const read_entry &entry,
                   vnum_set &reached) {
    const room_class &room = *entry.room;
    for (int d = 0; d < 6; d++) {
      const exit_entry &exit = room.exits[d];
      if (!exit_written(exit))
        continue;
      int32_t line =
          entry.exit_lines[d] != 0 ? entry.exit_lines[d] : entry.line;
      std::string which = std::string("exit ") + direction_names[d] +
                          " of room " + number(room.vnum);
      const int8_t direction = static_cast<int8_t>(d);
      if (exit.to_room > 0) {
        room_class *to = rooms[exit.to_room].first;
        if (to == nullptr) {
          found
              .add(stage::exits, file.order, file.name, line,
                   which + " leads to room " + number(exit.to_room) +
                       ", which no file defines")
              .direction = direction;
        } else {
          if (exit.to_room != room.vnum)
            reached.set(slot(exit.to_room));
          if (to->exits[reverse_direction[d]].to_room != room.vnum)
            add(file, line, false,
                which + " leads to room " + number(exit.to_room) +
                    ", whose exit " + direction_names[reverse_direction[d]] +
                    " does not lead back")
                .direction = direction;
        }
      }
      if (!is_door(exit))
        continue;
      std::string door = std::string("door ") + direction_names[d] +
                         " of room " + number(room.vnum);
      if (text_absent(exit.keywords))
        add(file, line, false, door + " has no keywords").direction = direction;
      // A closed door is walked through from the side that has none.
      room_class *beyond =
          exit.to_room > 0 ? rooms[exit.to_room].first : nullptr;
      if (beyond != nullptr && beyond != &room) {
        const exit_entry &back = beyond->exits[reverse_direction[d]];
        if (back.to_room == room.vnum && !is_door(back))
          add(file, line, false,
              door + " is no door from room " + number(exit.to_room) +
                  " (exit " + direction_names[reverse_direction[d]] + ")")
              .direction = direction;
      }
      if (exit.key > 0 && !object_loaded.test(slot(exit.key)))
        add(file, line, false,
            door + " needs key " + number(exit.key) + ", which no reset loads")
            .direction = direction;
    }
  }

  void judge_object(const world_file &file, const read_entry &entry) {
    if (!object_loaded.test(slot(entry.vnum)))
      add(file, entry.line, false,
          "object " + number(entry.vnum) + " is loaded by no reset");
    const obj_class &object = *entry.object;
    int16_t key = object.values[item::container_key_value];
    if (object.item_type == item::container && key > 0 &&
        !object_loaded.test(slot(key)))
      add(file, entry.line, false,
          std::string(item::kind_name(item::container)) + " " +
              number(entry.vnum) + " needs key " + number(key) +
              ", which no reset loads");
  }
};

// What kept the world from reading the file is a finding; a file named in
// area.lst is reported there.
void note_reading(const world_file &file, world_checker &checker) {
  const world_area &read = *file.source;
  auto refuse = [&](const std::string &why) {
    if (file.listed)
      checker.add(file.order, area_list_name, file.listed_line, true,
                  "names " + file.name + ", which " + why);
    else
      checker.add(file, 0, true, why);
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
    std::string message = read.failure.message;
    // The server's fread_word stops at a long block name before it
    // could find the name unknown.
    if (read.failed_word_length >= server_word_limit)
      message = "block name of " +
                number(static_cast<long>(read.failed_word_length)) +
                " characters: the server stops";
    checker.add(file, read.failure.line, true, message);
  }
}

std::string reset_name(const reset_class &reset) {
  std::string name = std::string("'") + reset.command + "' reset of ";
  switch (reset.command) {
  case 'M':
    return name + "mobile #" + number(reset.arg1) + " in room #" +
           number(reset.arg3);
  case 'O':
    return name + "object #" + number(reset.arg1) + " in room #" +
           number(reset.arg3);
  case 'P':
    return name + "object #" + number(reset.arg1) + " into object #" +
           number(reset.arg3);
  case 'D':
  case 'R':
    return name + "room #" + number(reset.arg1);
  default:
    return name + "object #" + number(reset.arg1);
  }
}

// The log the reader would make of the open area once saved: what the
// writer writes, in its order, numbered where the file would have lines.
void log_open_area(world_file &file) {
  file.read = true;
  file.memory_log.entries.clear();
  file.record_names.clear();
  auto note = [&](read_entry::kind what, int16_t vnum,
                  std::string name) -> read_entry & {
    file.record_names.push_back(std::move(name));
    file.memory_log.entries.emplace_back();
    read_entry &entry = file.memory_log.entries.back();
    entry.what = what;
    entry.vnum = vnum;
    entry.vnum_written = vnum;
    entry.line = static_cast<int32_t>(file.record_names.size());
    return entry;
  };
  auto block = [&](const char *word) {
    note(read_entry::kind::block, 0, std::string("#") + word).word = word;
  };
  auto mobile_name = [](const char *what, int16_t vnum) {
    return std::string(what) + "mobile #" + number(vnum);
  };
  block("AREA");
  if (help_list != nullptr)
    block("HELPS");
  block("MOBILES");
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    note(read_entry::kind::mobile, mob->vnum, mobile_name("", mob->vnum))
        .mobile = mob;
  block("OBJECTS");
  for (obj_class *obj = obj_list; obj != nullptr; obj = obj->next)
    note(read_entry::kind::object, obj->vnum, "object #" + number(obj->vnum))
        .object = obj;
  block("ROOMS");
  for (room_class *room = room_list; room != nullptr; room = room->next)
    note(read_entry::kind::room, room->vnum, "room #" + number(room->vnum))
        .room = room;
  block("RESETS");
  for (reset_class *reset : resets_in_written_order())
    note(read_entry::kind::reset, 0, reset_name(*reset)).reset = reset;
  block("SHOPS");
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (mob->shop != nullptr)
      note(read_entry::kind::shop, mob->vnum,
           mobile_name("shop of ", mob->vnum));
  for (kept_shop_line *kept = kept_shops; kept != nullptr; kept = kept->next)
    note(read_entry::kind::shop, kept->keeper,
         mobile_name("shop of ", kept->keeper));
  block("SPECIALS");
  auto special = [&](int16_t vnum, const char *name) {
    read_entry &entry =
        note(read_entry::kind::special, vnum, mobile_name("special of ", vnum));
    entry.letter = 'M';
    entry.word = text_or_empty(name);
  };
  for (mob_class *mob = mob_list; mob != nullptr; mob = mob->next)
    if (!text_absent(mob->special_function))
      special(mob->vnum, mob->special_function);
  for (kept_special_line *kept = kept_specials; kept != nullptr;
       kept = kept->next)
    special(kept->vnum, kept->name);
  // Looked at, never given back: the records stay the open area's.
  file.helps = help_list;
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
  const std::vector<read_entry> &records = file.memory_log.entries;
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

bool read_file_bytes(const std::string &name, std::string &bytes) {
  bytes.clear();
  FILE *stream = file_open_regular(plain_name(name).c_str());
  if (stream == nullptr)
    return false;
  bool read = file_read_all(stream, bytes);
  fclose(stream);
  return read;
}

// The raw text of a span, its blanks at the end dropped, on one line.
std::string raw_text(const std::string &bytes, const text_span &text) {
  std::string raw = bytes.substr(static_cast<size_t>(text.start), text.length);
  while (!raw.empty() && is_blank(static_cast<unsigned char>(raw.back())))
    raw.pop_back();
  return on_one_line(raw);
}

// The texts of the world as the server reads them, file by file in its
// order: help keywords that end #HELPS for it, and its string space,
// where it stops, or how full it is.
void check_texts(const std::vector<world_file> &files, finding_list &found,
                 bool listed) {
  server_string_space space;
  const std::string bytes_of_space =
      with_thousands(server_string_space::block_size);
  bool stopped = false;
  const world_file *last_file = nullptr;
  int32_t last_line = 0;
  std::string bytes;
  for (const world_file &file : files) {
    if (file.skipped || !file.read)
      continue;
    const std::vector<text_span> &texts =
        file.in_memory ? file.saved_texts : file.log().texts;
    if (texts.empty())
      continue;
    if (!file.in_memory && !read_file_bytes(file.name, bytes))
      continue;
    const std::string &content = file.in_memory ? file.saved_bytes : bytes;
    last_file = &file;
    for (const text_span &text : texts) {
      auto add = [&](stage when, const std::string &message) {
        found.add(when, file.order, file.name, text.line, message);
      };
      bool inside =
          text.start >= 0 && static_cast<uint64_t>(text.start) + text.length <
                                 static_cast<uint64_t>(content.size());
      if (inside && text.what == text_span::kind::help_keywords &&
          text.length > 0 && content[static_cast<size_t>(text.start)] == '$')
        add(stage::reading, "help keywords \"" + raw_text(content, text) +
                                "\" start with \"$\", which ends #HELPS for "
                                "the server (\"Boot_db: # not found.\")");
      if (stopped)
        continue;
      if (space.full()) {
        add(stage::reading,
            "texts fill the server's string space (" +
                with_thousands(space.used()) + " of " + bytes_of_space +
                " bytes): it stops before this one (\"Fread_string: "
                "MAX_STRING 1048576 exceeded.\")");
        stopped = true;
        continue;
      }
      space.read(content, text);
      last_line = text.line;
      if (space.overran()) {
        add(stage::reading,
            "this text runs " +
                with_thousands(space.used_before_last() + space.written_last() -
                               server_string_space::block_size) +
                " bytes past the end of the server's " + bytes_of_space +
                " bytes of string space: it writes beyond them and crashes "
                "(or stops at the next text)");
        stopped = true;
      }
    }
  }
  if (stopped || last_file == nullptr)
    return;
  if (space.full()) {
    found.add(stage::reading, last_file->order, last_file->name, last_line,
              "texts fill the server's string space (" +
                  with_thousands(space.used()) + " of " + bytes_of_space +
                  " bytes): it boots, but stops at the next text it reads "
                  "(a player's login)");
    return;
  }
  int64_t percent = std::min<int64_t>(
      99, (space.used() * 100 + server_string_space::block_size / 2) /
              server_string_space::block_size);
  if (percent < 90)
    return;
  std::string message = "texts use " + with_thousands(space.used()) +
                        " of the server's " + bytes_of_space +
                        " bytes of string space (" + number(percent) + " %)";
  if (listed)
    found.add(stage::warning, 0, area_list_name, 0, message);
  else
    found.add(stage::warning, last_file->order, last_file->name, 0, message);
}

// The files as the world read them, besides the open area's.
void run_check(std::vector<world_file> &files, world_check_result &result,
               finding_list &found, bool report_needs, area_class *header) {
  for (world_file &file : files)
    if (file.in_memory) {
      log_open_area(file);
      save_open_area(file, header);
    }
  open_area_aside aside;
  known_names known = read_known_names(result.notes);
  world_checker checker(files, found);
  for (world_file &file : files)
    if (!file.skipped && !file.in_memory)
      note_reading(file, checker);
  checker.check(known, report_needs);
  check_texts(files, found, report_needs);
}

// The record each finding's line falls in: the last entry of its file's
// log that begins on or before the line.
void note_finding_records(const std::vector<world_file> &files,
                          world_check_result &result) {
  static const char *const kinds[] = {"",      "mobile", "object", "room",
                                      "reset", "shop",   "special"};
  std::map<size_t, const world_file *> by_order;
  for (const world_file &file : files)
    by_order[file.order] = &file;
  for (check_finding &finding : result.findings) {
    auto file = by_order.find(finding.order);
    if (finding.line <= 0 || file == by_order.end() ||
        file->second->name != finding.file)
      continue;
    const std::vector<read_entry> &entries = file->second->log().entries;
    auto after = std::upper_bound(entries.begin(), entries.end(), finding.line,
                                  [](int32_t line, const read_entry &entry) {
                                    return line < entry.line;
                                  });
    if (after == entries.begin())
      continue;
    const read_entry &entry = *(after - 1);
    finding.kind = kinds[static_cast<int>(entry.what)];
    finding.has_vnum = entry.what != read_entry::kind::block &&
                       entry.what != read_entry::kind::reset;
    finding.vnum = finding.has_vnum ? entry.vnum : 0;
  }
}

// Findings about the open area's records name them instead of a line.
void name_unsaved_records(const std::vector<world_file> &files,
                          world_check_result &result) {
  for (const world_file &file : files) {
    if (!file.in_memory)
      continue;
    for (check_finding &finding : result.findings)
      if (finding.order == file.order && finding.file == file.name &&
          finding.line > 0 &&
          static_cast<size_t>(finding.line) <= file.record_names.size()) {
        finding.record = file.record_names[finding.line - 1];
        const read_entry &entry = file.memory_log.entries[finding.line - 1];
        finding.mobile = entry.mobile;
        finding.object = entry.object;
        finding.room = entry.room;
        finding.reset = entry.reset;
        if (entry.what == read_entry::kind::shop ||
            entry.what == read_entry::kind::special) {
          finding.about_shop = entry.what == read_entry::kind::shop;
          finding.keeper = entry.vnum;
        }
        finding.line = 0;
      }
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
  for (const read_entry &entry : file.log().entries)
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
            "names " + file.name + ", which " + why);
}

// The files area.lst names up to "$" as the world read them; problems
// with the list itself are findings. False when it cannot be read.
bool listed_files(const area_world &checked, std::vector<world_file> &files,
                  finding_list &found) {
  if (!checked.list_read) {
    found.add(stage::reading, 0, area_list_name, 0,
              "cannot be read; the server needs it");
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
                "file name of " +
                    number(static_cast<long>(listing.name.size())) +
                    " characters: the server stops");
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
    found.add(stage::reading, name ? files.back().order : files.size() + 1,
              area_list_name, checked.runs_on_line,
              (checked.runs_on_quoted
                   ? "the quote before " + word + " is never closed"
                   : "nothing follows " + word + ", not even a line break") +
                  ": the server stops (\"Fread_word: word too long\")");
  }
  if (!checked.list_ended)
    found.add(stage::reading, files.size() + 1, area_list_name,
              checked.list_end_line,
              "ends without \"$\"; the server cannot boot without it");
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
            std::string("the server opens ") + area_list_name +
                "; this folder has " + other);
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
              first.name + " is listed twice: " +
                  (stops ? "the server stops at its first record"
                         : "the server reads it twice"));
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
                name, 0, "area.lst does not name this file");
  }
  found.hand_over(result, distinct);
  note_finding_records(files, result);
  name_unsaved_records(files, result);
  return result;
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

std::string finding_line(const check_finding &finding) {
  std::string text = finding.file;
  if (finding.line != 0)
    text += ":" + number(finding.line);
  if (!finding.record.empty())
    text += ": " + finding.record;
  text += finding.error ? ": error: " : ": warning: ";
  return text + finding.message;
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
