// The world check: every file read in the server's order with the reader's
// log, then three walks over the logs: records as they are defined,
// references as the server resolves them while it reads, and what can
// only be judged once the whole world is known.
#include "area/world_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <unordered_set>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/reading_log.h"
#include "area/records.h"
#include "area/tokenizer.h"
#include "console/files.h"
#include "ui/list_file.h"

namespace {

const char area_list_name[] = "area.lst"; // as the server opens it

const char *const direction_names[6] = {"north", "east", "south",
                                        "west",  "up",   "down"};
const int reverse_direction[6] = {2, 3, 0, 1, 5, 4};

std::string number(int value) {
  return std::to_string(value);
}

// The nine list heads, for moving whole worlds of records in and out of
// the program-wide lists.
struct nine_lists {
  mob_class *mobs = nullptr;
  obj_class *objs = nullptr;
  room_class *rooms = nullptr;
  help_class *helps = nullptr;
  reset_class *resets[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  // The kept shop and special lines travel with the records.
  kept_shop_line *shops = nullptr;
  kept_special_line *specials = nullptr;

  static reset_class **reset_head(int i) {
    static reset_class **const heads[5] = {
        &mob_resets, &obj_resets, &put_resets, &door_resets, &random_resets};
    return heads[i];
  }
  // Takes the records of the program-wide lists, which are left empty.
  void take() {
    mobs = mob_list;
    objs = obj_list;
    rooms = room_list;
    helps = help_list;
    mob_list = nullptr;
    obj_list = nullptr;
    room_list = nullptr;
    help_list = nullptr;
    for (int i = 0; i < 5; i++) {
      resets[i] = *reset_head(i);
      *reset_head(i) = nullptr;
    }
    shops = kept_shops;
    specials = kept_specials;
    kept_shops = nullptr;
    kept_specials = nullptr;
  }
  // Gives them back to the program-wide lists, which must be empty.
  void give_back() {
    mob_list = mobs;
    obj_list = objs;
    room_list = rooms;
    help_list = helps;
    for (int i = 0; i < 5; i++)
      *reset_head(i) = resets[i];
    kept_shops = shops;
    kept_specials = specials;
    *this = nine_lists();
  }
};

template <typename record> void destroy_list(record *&head) {
  while (head != nullptr)
    delete head; // unlinks itself from the head
}

void destroy_global_lists() {
  destroy_list(mob_list);
  destroy_list(obj_list);
  destroy_list(room_list);
  destroy_list(help_list);
  for (int i = 0; i < 5; i++)
    destroy_list(*nine_lists::reset_head(i));
  destroy_kept_lines();
}

// The open area's records wait here while the world is read.
class open_area_aside {
public:
  open_area_aside() : line(current_line) { kept.take(); }
  ~open_area_aside() {
    destroy_global_lists();
    kept.give_back();
    current_line = line;
  }
  open_area_aside(const open_area_aside &) = delete;
  open_area_aside &operator=(const open_area_aside &) = delete;

private:
  nine_lists kept;
  int32_t line;
};

struct world_file {
  std::string name;        // as named
  size_t order = 0;        // its place among the findings
  bool listed = false;     // named in area.lst
  int32_t listed_line = 0; // ...on this line
  bool read = false;
  reading_log log;
  nine_lists lists; // its records, while the check runs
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

const char *item_name(int16_t item_type) {
  switch (item_type) {
  case 2:
    return "scroll";
  case 3:
    return "wand";
  case 4:
    return "staff";
  case 10:
    return "potion";
  case 26:
    return "pill";
  default:
    return nullptr;
  }
}

class world_checker {
public:
  world_checker(std::vector<world_file> &files, world_check_result &result)
      : files(files), result(result) {}

  void add(size_t order, const std::string &file, int32_t line, bool error,
           const std::string &message) {
    result.findings.push_back(check_finding{file, line, error, message, order});
  }
  void add(const world_file &file, int32_t line, bool error,
           const std::string &message) {
    add(file.order, file.name, line, error, message);
  }

  void check(const known_names &known) {
    for (size_t f = 0; f < files.size(); f++)
      if (files[f].read)
        define_records(f, known);
    for (size_t f = 0; f < files.size(); f++)
      if (files[f].read)
        resolve_references(f, known);
    judge_whole_world();
  }

private:
  std::vector<world_file> &files;
  world_check_result &result;
  vnum_table<mob_class> mobiles;
  vnum_table<obj_class> objects;
  vnum_table<room_class> rooms;
  bool area_seen = false;
  vnum_set mobile_loaded, object_loaded;
  struct shop_line {
    size_t file;
    int32_t line;
    int16_t keeper;
  };
  std::vector<shop_line> shops;

  std::string place(size_t file, int32_t line) const {
    return files[file].name + ":" + number(line);
  }

  template <typename record>
  void define(vnum_table<record> &table, const char *kind, record *made,
              size_t f, size_t e) {
    const read_entry &entry = files[f].log.entries[e];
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
    for (size_t e = 0; e < file.log.entries.size(); e++) {
      const read_entry &entry = file.log.entries[e];
      switch (entry.what) {
      case read_entry::kind::block:
        if (entry.word == "AREA")
          area_seen = true;
        else if (!area_seen &&
                 (entry.word == "ROOMS" || entry.word == "RESETS"))
          add(file, entry.line, true,
              "#" + entry.word + " comes before any #AREA of the world");
        break;
      case read_entry::kind::mobile:
        define(mobiles, "mobile", entry.mobile, f, e);
        check_dice(file, entry, "hit", entry.mobile->hit_dice);
        check_dice(file, entry, "damage", entry.mobile->damage_dice);
        break;
      case read_entry::kind::object:
        define(objects, "object", entry.object, f, e);
        check_spells(file, entry, known);
        break;
      case read_entry::kind::room:
        define(rooms, "room", entry.room, f, e);
        break;
      default:
        break;
      }
    }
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
    const char *kind = item_name(object.item_type);
    if (kind == nullptr || !known.have_spells)
      return;
    int first = object.item_type == 3 || object.item_type == 4 ? 3 : 1;
    for (int i = first; i <= 3; i++) {
      int16_t spell = object.values[i];
      if (spell > 0 && !known.spells.test(slot(spell)))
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
    add(files[f], files[f].log.entries[e].line, true, message);
    return false;
  }

  void resolve_references(size_t f, const known_names &known) {
    world_file &file = files[f];
    bool mobile_reset_seen = false;
    for (size_t e = 0; e < file.log.entries.size(); e++) {
      const read_entry &entry = file.log.entries[e];
      switch (entry.what) {
      case read_entry::kind::reset:
        resolve_reset(f, e, mobile_reset_seen);
        break;
      case read_entry::kind::shop:
        if (need(mobiles, entry.vnum, f, e,
                 "shop names keeper " + number(entry.vnum)))
          shops.push_back(shop_line{f, entry.line, entry.vnum});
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
    const read_entry &entry = files[f].log.entries[e];
    const reset_class &reset = *entry.reset;
    std::string object = "reset loads object " + number(reset.arg1);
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
      need(objects, reset.arg1, f, e, object);
      need(rooms, reset.arg3, f, e,
           "reset puts object " + number(reset.arg1) + " in room " +
               number(reset.arg3));
      break;
    case 'P':
      object_loaded.set(slot(reset.arg1));
      need(objects, reset.arg1, f, e, object);
      need(objects, reset.arg3, f, e,
           "reset puts object " + number(reset.arg1) + " into container " +
               number(reset.arg3));
      break;
    case 'G':
    case 'E':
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
    const read_entry &entry = files[f].log.entries[e];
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
    const read_entry &entry = files[f].log.entries[e];
    if (entry.letter != 'M') {
      add(files[f], entry.line, true,
          std::string("special function line begins with '") + entry.letter +
              "', not M, S or *");
      return;
    }
    need(mobiles, entry.vnum, f, e,
         "special function " + entry.word + " names mobile " +
             number(entry.vnum));
    if (known.have_specials &&
        known.specials.count(lower_case(entry.word)) == 0)
      add(files[f], entry.line, true,
          "special function " + entry.word + " is not in SPECFUNS.LST");
  }

  void judge_whole_world() {
    vnum_set reached;
    for (world_file &file : files)
      for (const read_entry &entry : file.log.entries)
        if (entry.what == read_entry::kind::room)
          judge_exits(file, entry, reached);
    for (world_file &file : files) {
      for (const read_entry &entry : file.log.entries) {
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
      if (exit.to_room > 0) {
        room_class *to = rooms[exit.to_room].first;
        if (to == nullptr) {
          add(file, line, true,
              which + " leads to room " + number(exit.to_room) +
                  ", which no file defines");
        } else {
          if (exit.to_room != room.vnum)
            reached.set(slot(exit.to_room));
          if (to->exits[reverse_direction[d]].to_room != room.vnum)
            add(file, line, false,
                which + " leads to room " + number(exit.to_room) +
                    ", whose exit " + direction_names[reverse_direction[d]] +
                    " does not lead back");
        }
      }
      if (!is_door(exit))
        continue;
      std::string door = std::string("door ") + direction_names[d] +
                         " of room " + number(room.vnum);
      if (text_absent(exit.keywords))
        add(file, line, false, door + " has no keywords");
      if (exit.key > 0 && !object_loaded.test(slot(exit.key)))
        add(file, line, false,
            door + " needs key " + number(exit.key) + ", which no reset loads");
    }
  }

  void judge_object(const world_file &file, const read_entry &entry) {
    if (!object_loaded.test(slot(entry.vnum)))
      add(file, entry.line, false,
          "object " + number(entry.vnum) + " is loaded by no reset");
    const obj_class &object = *entry.object;
    int16_t key = object.values[2];
    if (object.item_type == 15 && key > 0 && !object_loaded.test(slot(key)))
      add(file, entry.line, false,
          "container " + number(entry.vnum) + " needs key " + number(key) +
              ", which no reset loads");
  }
};

// Reads the file into lists of its own; problems with the file itself
// are findings. A file named in area.lst is reported there.
void read_world_file(world_file &file, world_checker &checker,
                     size_t list_order) {
  auto refuse = [&](const std::string &why) {
    if (file.listed)
      checker.add(list_order, area_list_name, file.listed_line, true,
                  "names " + file.name + ", which " + why);
    else
      checker.add(file, 0, true, why);
  };
  struct stat info;
  if (stat(file.name.c_str(), &info) != 0) {
    std::string why = file.listed ? "does not exist" : "no such file";
    // The server opens the name exactly as written.
    std::string near = file_resolve_name(file.name.c_str());
    if (near != file.name && access(near.c_str(), F_OK) == 0)
      why += " (there is " + near + "; the server matches names exactly)";
    refuse(why);
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    refuse(file.listed ? "is not a regular file" : "not a regular file");
    return;
  }
  FILE *stream = file_open_regular(file.name.c_str());
  if (stream == nullptr) {
    refuse(std::string("cannot be opened: ") +
           strerror(errno != 0 ? errno : EACCES));
    return;
  }
  area_class header;
  parse_failure failure;
  current_line = 1;
  file.read = read_area_file(header, stream, failure, &file.log);
  fclose(stream);
  if (!file.read)
    checker.add(file, failure.line, true, failure.message);
  file.lists.take();
  header.close_area(); // its texts; the lists are empty
}

void run_check(std::vector<world_file> &files, world_check_result &result,
               size_t list_order) {
  open_area_aside aside;
  known_names known = read_known_names(result.notes);
  world_checker checker(files, result);
  for (world_file &file : files)
    read_world_file(file, checker, list_order);
  checker.check(known);
  for (world_file &file : files) {
    file.lists.give_back();
    destroy_global_lists();
  }
}

void count_and_sort(world_check_result &result, int files) {
  std::stable_sort(result.findings.begin(), result.findings.end(),
                   [](const check_finding &a, const check_finding &b) {
                     if (a.order != b.order)
                       return a.order < b.order;
                     return a.line < b.line;
                   });
  result.errors = 0;
  result.warnings = 0;
  for (const check_finding &finding : result.findings)
    (finding.error ? result.errors : result.warnings)++;
  result.files = files;
}

bool is_list_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

// One word of area.lst as the server reads it: blanks skipped, then up
// to the next blank, or between quotes. False at the end of the file; the
// word's own line is given back in word_line.
bool read_list_word(FILE *stream, int32_t &line, int32_t &word_line,
                    std::string &word) {
  int c;
  do {
    c = getc(stream);
    if (c == '\n')
      line++;
  } while (is_list_blank(c));
  if (c == EOF)
    return false;
  word_line = line;
  word.clear();
  int end = ' ';
  if (c == '\'' || c == '"')
    end = c;
  else
    word.push_back(static_cast<char>(c));
  for (;;) {
    c = getc(stream);
    if (c == EOF)
      return true;
    if (end == ' ' ? is_list_blank(c) : c == end) {
      if (c == '\n')
        ungetc(c, stream);
      return true;
    }
    if (c == '\n')
      line++;
    word.push_back(static_cast<char>(c));
  }
}

} // namespace

world_check_result check_world(const std::vector<std::string> &names) {
  std::vector<world_file> files(names.size());
  for (size_t i = 0; i < names.size(); i++) {
    files[i].name = names[i];
    files[i].order = i;
  }
  world_check_result result;
  run_check(files, result, 0);
  count_and_sort(result, static_cast<int>(files.size()));
  return result;
}

world_check_result check_folder_world() {
  struct stat info;
  if (stat(area_list_name, &info) != 0)
    return check_world(list_area_files());
  world_check_result result;
  std::vector<world_file> files;
  FILE *list = S_ISREG(info.st_mode) ? fopen(area_list_name, "r") : nullptr;
  if (list == nullptr) {
    result.findings.push_back(check_finding{
        area_list_name, 0, true, "cannot be read; the server needs it", 0});
  } else {
    int32_t line = 1, word_line = 1;
    std::string word;
    for (;;) {
      if (!read_list_word(list, line, word_line, word)) {
        result.findings.push_back(check_finding{
            area_list_name, line, true,
            "ends without \"$\"; the server cannot boot without it", 0});
        break;
      }
      if (!word.empty() && word[0] == '$')
        break;
      world_file file;
      file.name = word;
      file.order = files.size() + 1;
      file.listed = true;
      file.listed_line = word_line;
      files.push_back(std::move(file));
    }
    fclose(list);
  }
  run_check(files, result, 0);
  std::set<std::string> named;
  for (const world_file &file : files)
    named.insert(file.name);
  size_t order = files.size() + 1;
  for (const std::string &name : list_area_files())
    if (named.count(name) == 0)
      result.findings.push_back(check_finding{
          name, 0, false, "area.lst does not name this file", order++});
  count_and_sort(result, static_cast<int>(files.size()));
  return result;
}

std::string finding_line(const check_finding &finding) {
  std::string text = finding.file;
  if (finding.line != 0)
    text += ":" + number(finding.line);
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
