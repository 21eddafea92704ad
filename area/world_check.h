// Checking a world of area files for what a Merc 2.1 server refuses at
// boot (errors) and for what boots but is most likely a mistake
// (warnings), before the server is started. The check reads only: it
// writes nothing, it reads a world of its own (the one the editor shows
// is left as it was), and the lists of an open area are put aside while
// the world is read and are given back as they were.
#ifndef AREAFORGE_WORLD_CHECK_H
#define AREAFORGE_WORLD_CHECK_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class area_class;
class mob_class;
class obj_class;
class room_class;
class reset_class;

// A finding's message, put together only when it is shown: up to three
// parts of static text, in which "%n" stands for the next argument as a
// number, "%k" as a number with thousands separators, "%s" as a static
// text, "%t" as one of the result's texts, "%p" as a place in a file ("a.are:12"
// or "a.are (mobile #4210)"); "%%" is a "%".
struct finding_message {
  const char *parts[3] = {nullptr, nullptr, nullptr};
  uint64_t args[5] = {0, 0, 0, 0, 0};
};

// A record of the open area as it stood when it was checked, for the
// finding that names it.
struct checked_record {
  enum class kind : uint8_t {
    none,
    block,
    mobile,
    object,
    room,
    reset,
    shop,
    special
  };
  kind what = kind::none;
  char command = 0;  // a reset's letter
  uint8_t block = 0; // a block's name, among the blocks of a file
  int16_t vnum = 0;  // a reset's arg1
  int16_t other = 0; // a reset's arg3
};

// The record a finding's line falls in, for reports that name it.
enum class finding_kind : uint8_t {
  none,
  mobile,
  object,
  room,
  reset,
  shop,
  special
};

struct check_finding {
  uint32_t file = 0; // among the result's file names
  int32_t line = 0;  // 0: the file as a whole
  bool error = false; // false: a warning
  size_t order = 0;   // the place in the world of the file it is about
  finding_message message;
  // For the open area's records, which have no line before they are
  // saved: the record it is about, among the result's open records (-1
  // for none); the line is then 0.
  int32_t record = -1;
  // The open area's record itself, as long as the area stays as checked:
  // the entry the finding is about (at most one of the four) and, for an
  // exit or door of a room, its direction (-1 for none).
  mob_class *mobile = nullptr;
  obj_class *object = nullptr;
  room_class *room = nullptr;
  reset_class *reset = nullptr;
  bool about_shop = false; // the shop of mobile, or a kept shop line
  int16_t keeper = 0;      // ...of this keeper
  int8_t direction = -1;
  // The record the finding's line falls in, and its vnum (a shop's
  // keeper, a special's mobile) unless it is a reset.
  finding_kind kind = finding_kind::none;
  int16_t vnum = 0;
  bool has_vnum = false;
};

// A file the findings name: as named in area.lst or on the command line,
// and, for the open area checked from memory, where its records begin
// among the result's open records (-1: a file on disk).
struct checked_file {
  std::string name;
  int32_t records = -1;
  int32_t record_count = 0;
};

struct world_check_result {
  // The errors in the order the server meets them (those met while it
  // reads the files, in its reading order; the exits, in the order it
  // resolves them; what its code needs), then the warnings by file order
  // and line.
  std::vector<check_finding> findings;
  int errors = 0;
  int warnings = 0;
  int files = 0; // the files of the world, those that are missing included
  // What could not be checked, and why (a list file missing or broken).
  std::vector<std::string> notes;
  // What the findings' texts are made of: the files they name, the open
  // area's records, and the texts their messages take over (a word of a
  // file, a name).
  std::vector<checked_file> file_names;
  std::vector<checked_record> open_records;
  std::string texts;
};

// The files, in the order the server would read them.
world_check_result check_world(const std::vector<std::string> &files);
// The world of the current folder: the files its area.lst names, in order
// up to "$", or, without an area.lst, every .are file in name order. With
// an area.lst, also what the server's own code needs of the world.
world_check_result check_folder_world();
// The same world with the open area's records, as they stand in memory,
// in place of its file (open_file_name; null: a new area without a name,
// which is then not part of the world). The other files are read from
// disk; the open area's lists are left as they were.
world_check_result check_open_world(const char *open_file_name);
// What the editor checks: with an area.lst, the open area in its world as
// check_open_world; without one, the open area alone.
world_check_result check_open_area(const char *open_file_name);
// The same with the open area's header, whose text the server reads too
// (the forms above count it empty).
world_check_result check_open_world(area_class &open_area);
world_check_result check_open_area(area_class &open_area);

// Seam for tests: the open area's texts are taken from the file the
// writer makes of it, read back, instead of from its records.
extern bool check_texts_by_writing;

// The rooms the server's own code puts players in (recall, death, new
// players, idle players...): they count as reached without an exit.
bool server_puts_players_in(int16_t room_vnum);

// The texts of a finding, made when asked for: the file it names, its
// message, the open area's record it is about ("mobile #4210"; "" for
// none), the kind of record its line falls in ("mobile", "object",
// "room", "reset", "shop", "special"; "" for none).
const std::string &finding_file(const world_check_result &result,
                                const check_finding &finding);
std::string finding_text(const world_check_result &result,
                         const check_finding &finding);
std::string finding_record(const world_check_result &result,
                           const check_finding &finding);
const char *finding_kind_name(const check_finding &finding);
// "FILE:LINE: error: message", "FILE: warning: message" for a file as a
// whole, or "FILE: mobile #4210: error: message" for an unsaved record.
std::string finding_line(const world_check_result &result,
                         const check_finding &finding);
// Whether two findings, each of its own result, say the same about the
// same file, line and record.
bool same_finding(const world_check_result &a_result, const check_finding &a,
                  const world_check_result &b_result, const check_finding &b);
// Puts a finding of a file as a whole, told in a text of its own, at the
// place among the findings, and counts it.
void insert_finding(world_check_result &result, size_t place,
                    const std::string &file, bool error,
                    const std::string &message);
// "N errors, M warnings in K files." (a count of one in the singular).
std::string check_summary(const world_check_result &result);

#endif
