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

struct check_finding {
  std::string file; // as named in area.lst or on the command line
  int32_t line;     // 0: the file as a whole
  bool error;       // false: a warning
  std::string message;
  size_t order; // the place in the world of the file it is about
  // For the open area's records, which have no line before they are
  // saved: the record it is about ("mobile #4210"); the line is then 0.
  std::string record = std::string();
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
  // The record the finding's line falls in, for reports that name it:
  // "mobile", "object", "room", "reset", "shop" or "special" ("" for
  // none), and its vnum (a shop's keeper, a special's mobile) unless it
  // is a reset.
  std::string kind = std::string();
  int16_t vnum = 0;
  bool has_vnum = false;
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

// The rooms the server's own code puts players in (recall, death, new
// players, idle players...): they count as reached without an exit.
bool server_puts_players_in(int16_t room_vnum);

// "FILE:LINE: error: message", "FILE: warning: message" for a file as a
// whole, or "FILE: mobile #4210: error: message" for an unsaved record.
std::string finding_line(const check_finding &finding);
// "N errors, M warnings in K files." (a count of one in the singular).
std::string check_summary(const world_check_result &result);

#endif
