// The question a list asks before it deletes a mobile, object or room:
// the game refuses a world whose exits, resets, shops or specials name a
// missing record, so the question shows where they are and can take them
// away, in other files through changes planned for the next save.
#ifndef AREAFORGE_DELETE_QUESTION_H
#define AREAFORGE_DELETE_QUESTION_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "area/planned_edits.h"
#include "area/records.h"

// How many resets, exits and container keys of the area name the vnum;
// each reset, exit and container counts once, and the record's own exits
// and key do not count, since they go with it. None for a vnum of 0 or
// less, which names nothing.
int mobile_references(int16_t vnum);
int object_references(const obj_class &object);
// For a room: the exits of other rooms into it and the mob and object
// resets that put something there; its own door and random resets go
// with it.
int room_references(const room_class &room);

// "Delete Mobile #%i(Y/N)?", with the count of references left when there
// are any; true for Y or y. The kind is "Mobile", "Object" or "Room".
bool ask_delete(util_class &util, const char *kind, int16_t vnum,
                int references);

// Before an 'M' reset goes with its group: "Delete the Mob Reset and its
// %i Equipment and Give Resets(Y/N)?"; true for Y or y. Without a group
// there is nothing more to lose, so it asks nothing and gives true.
bool ask_delete_mob_reset(util_class &util, const reset_class &m_reset);

// Where the open area and the other files of the world name a record
// about to go: one row per place, the open area's first. None when
// another file defines the vnum too, since everything still finds it.
struct delete_references {
  std::vector<std::string> rows;
  int in_area = 0;        // the second question can remove these
  int stop_server = 0;    // exits, resets, shops and specials elsewhere
  int keys_elsewhere = 0; // exit and container keys elsewhere
  // What takes those of the other files away, per file as area.lst
  // spells it, in the order of the rows.
  std::map<std::string, std::vector<planned_edit>> removals;
};
delete_references mobile_delete_references(const mob_class &mobile);
delete_references object_delete_references(const obj_class &object);
delete_references room_delete_references(const room_class &room);

// The delete question of the record lists, after reading again the files
// of the world that changed. Without references it is ask_delete's plain
// box; otherwise a window lists them over its question. After Y, "Remove
// the %i References in This Area(Y/N)?", or "Remove the %i References
// (%i in Other Files)(Y/N)?" when some are elsewhere: Y deletes the
// resets that name the record (an M reset with its group), takes the
// destination from exits into a room (-1) and makes keys that name an
// object -1; in the open area at once, in other files as planned changes
// for the next save, which also take out their shop and special lines of
// a mobile. True when the record is to go.
bool ask_delete_mobile(util_class &util, const mob_class &mobile);
bool ask_delete_object(util_class &util, const obj_class &object);
bool ask_delete_room(util_class &util, const room_class &room);

#endif
