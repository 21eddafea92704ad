// The changes planned for other files of the world: the references into
// the open area's records that a re-vnum moved, and lines to put in or
// take out (planned_edits.h), such as the way back of an exit. Kept until
// the area is next saved, then written into those files in place, in one
// set with the area itself.
#ifndef AREAFORGE_WORLD_UPDATES_H
#define AREAFORGE_WORLD_UPDATES_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "area/planned_edits.h"
#include "area/reading_log.h"
#include "area/revnum.h"
#include "console/save_set.h"
#include "ui/util_class.h"

struct world_area;

// One reference of another file: what it names and where the number
// stands.
struct world_reference {
  reference_kind kind = reference_kind::room;
  int16_t vnum = 0; // as the file holds it
  number_place place;
};

// Every reference of a read file, in file order: exit rooms and keys,
// reset arguments that name records, container keys, shop keepers and
// special mobiles.
std::vector<world_reference> references_of(const reading_log &log);

// The references of other files that the table would move: those naming
// (after the updates already pending) a record of their kind that the
// open area defines in a moved hundred and no other file defines. Read
// before the renumbering.
struct moving_references {
  int references = 0;
  int files = 0;
  std::vector<std::string> file_names; // as area.lst spells them, in order
  // What each names before the move, for the count of those left naming
  // nothing once the area moved.
  std::vector<world_reference> targets;
};
moving_references world_references_moving(const revnum_table &table);

// The open area's references that a renumbering leaves beside other
// files: those naming a record of their kind that another file defines
// and the open area does not. Empty without other files.
revnum_kept references_kept_beside_world();

// Keeps the moves of the area's records that the table moves until the
// next save, which moves every reference of other files to them as the
// files then stand (call before apply_revnum).
void plan_world_updates(const revnum_table &table);
// How many of the targets no record of the open area or of another file
// has any more (after apply_revnum).
int references_pointing_nowhere(const moving_references &moving);

bool world_updates_pending();
// Closing, loading or creating an area drops them with its changes.
void drop_world_updates();

// The pending updates as a value, so that an undo of the change that
// planned them takes them back and a redo plans them again.
struct planned_world_updates {
  std::unordered_map<int16_t, int16_t> moves[3];
  std::set<std::string> files; // that had references to move
  // Per file, by its name as area.lst spells it: its lines to change, in
  // the order they are made.
  std::map<std::string, std::vector<planned_edit>> edits;
};
bool operator==(const planned_edit &a, const planned_edit &b);
bool operator==(const planned_world_updates &a, const planned_world_updates &b);
planned_world_updates planned_updates();
// Whether the pending updates are those given.
bool updates_planned_are(const planned_world_updates &planned);
// Its files, read again, show the changes as planned now.
void restore_planned_updates(const planned_world_updates &planned);
// A plan as it stands once the updates written are in the files: a
// reference a written move changed holds its new number there, so the
// plan of a state before the move moves it back, and the plan that was
// written comes to nothing; lines written and not planned are taken out
// again (or put back as they stood), lines planned and written are in
// place.
planned_world_updates plan_after_written(const planned_world_updates &plan,
                                         const planned_world_updates &written);
// How many references of other files the pending updates change.
int planned_reference_count();

// Whether numbers are to move, and a version that changes whenever the
// moves do: the world's copies show them (area/world.h).
bool world_moves_pending();
uint64_t world_moves_version();
// The file's bytes as read into it (its log's places), with the numbers
// the pending moves give its references; how many moved.
int32_t bytes_with_moves(const world_area &file, const std::string &bytes,
                         std::string &moved);

// Plans changes of the file's lines after those planned already, naming
// records as the world's copies show them (after the pending moves); the
// world reads the file again to show them.
void plan_edits(const std::string &file_name,
                const std::vector<planned_edit> &edits);
// The changes planned for the file of that name, null for none.
const std::vector<planned_edit> *edits_planned_for(const std::string &name);
// How many other files the next save changes.
int planned_file_count();
// What the last save's set wrote of the pending updates: their moves, and
// the changes of lines as made (with the lines each put in or took out),
// those that no longer fitted left out.
planned_world_updates updates_as_written();

// The other files' part of a save (console/save_set.h): each file whose
// references the pending updates change, worked out now from the file as
// it now stands (read again when it changed), with its new bytes, and its
// bytes before the change under its backup name. False, after a message
// and with nothing added, when a file with planned changes is gone or no
// longer reads (row 25 then says how to drop the plan), or a file changed
// while it was read.
bool add_world_update_members(util_class &util,
                              std::vector<save_member> &members);
// The set is in place: nothing is pending, and the world reads the
// patched files again. Planned changes that no longer fitted are said on
// the main menu's row 25.
void world_updates_in_place();

// The bytes that the pending updates give each file they change, as the
// next save would write them, the files as they stand now (one that
// changed on disk is read again first). Nothing is written or shown.
// False, with the file's name as area.lst spells it, when one cannot be
// read or holds a number no longer where it was read.
struct updated_world_file {
  std::string name; // the file's own name in the folder
  std::string bytes;
};
bool world_files_as_updated(std::vector<updated_world_file> &files,
                            std::string &failed);

#endif
