// The other files of the folder's area.lst, read beside the open area so
// that names, pickers and the walk-through can see them. Their records
// live in lists of their own and are never written by a save of the area.
// Without an area.lst the world is the open area alone. The world check
// reads a world of its own the same way, so what it knows of area.lst is
// kept here too.
#ifndef AREAFORGE_WORLD_H
#define AREAFORGE_WORLD_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

#include "area/planned_edits.h"
#include "area/reading_log.h"
#include "area/world_lists.h"
#include "console/files.h"

// One file of area.lst.
struct world_area {
  std::string name;  // as area.lst spells it
  std::string label; // the name without ".are", as screens show it
  // The open area's own place: its records are the program-wide lists.
  bool open = false;
  bool read = false;
  std::string problem;     // why it was not read; "" when it was
  int32_t listed_line = 0; // its line of area.lst; 0 when not named there
  // What stopped the reading, for the check to say as the server would.
  bool missing = false;
  bool irregular = false; // not a regular file
  int open_error = 0;     // errno of a file that could not be opened
  bool parse_failed = false;
  parse_failure failure;
  size_t failed_word_length = 0; // of an unknown block's name
  std::string area_string;
  disk_identity identity;
  nine_lists lists;
  reading_log log;
  // The record of each vnum nearest the head of its list.
  std::unordered_map<int16_t, mob_class *> mobiles;
  std::unordered_map<int16_t, obj_class *> objects;
  std::unordered_map<int16_t, room_class *> rooms;
  // The changes planned for the file that it was read with, and what they
  // made of its bytes, its numbers moved by the pending re-vnum as well:
  // the records above are those of the file as the next save leaves it,
  // and the log's places are places in those bytes (held only when the
  // plans changed something).
  std::vector<planned_edit> edits_read;
  edited_bytes edited;
  // The version of the pending moves it was read with, and how many of its
  // references they moved.
  uint64_t moves_read = 0;
  int32_t numbers_moved = 0;
  // Whether the records are those of bytes the plans changed.
  bool shows_plans() const { return !edits_read.empty() || numbers_moved > 0; }

  world_area() = default;
  ~world_area(); // destroys its records
  world_area(const world_area &) = delete;
  world_area &operator=(const world_area &) = delete;
};

// One word of area.lst up to "$", as the server reads it.
struct area_listing {
  std::string name;
  int32_t line = 0;
  size_t file = SIZE_MAX;    // among the world's files; none when skipped
  bool too_long = false;     // the server stops at the name
  size_t same_as = SIZE_MAX; // the listing this one names again
};

struct area_world {
  // In area.lst order; the open area's entry among them (last, before
  // "$", when area.lst does not name it). Empty without an area.lst.
  std::vector<std::unique_ptr<world_area>> files;
  size_t open_index = 0;
  bool open_listed = false; // area.lst names the open area
  // How area.lst itself was read.
  bool list_read = false;    // it is there and could be opened
  bool list_ended = false;   // with "$"
  int32_t list_end_line = 0; // the line its end is on, without "$"
  // The line of a last word that nothing follows (the server cannot read
  // it, area/area_list_words.h); 0 when there is none.
  int32_t runs_on_line = 0;
  bool runs_on_quoted = false; // ...because its quote is never closed
  std::vector<area_listing> listings;
};

extern area_world world;

// An area.lst name as the file it names: "./a.are" and ".//a.are" are
// a.are.
std::string plain_name(std::string name);

// Which file a name stands for: the file itself when it exists, else the
// name without leading "./".
struct named_file {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;

  explicit named_file(const std::string &named);
  bool operator==(const named_file &other) const;
};
// Equal files hash alike, so that a long area.lst finds its repeated
// names at once.
struct named_file_hash {
  size_t operator()(const named_file &file) const;
};

// Reads the world around the open area of that file name (null: a new
// area without a name yet) when the current folder holds an area.lst;
// otherwise empties it.
void read_world(const char *open_file_name);
// The same into a world of the caller's (not the one the editor shows).
void read_world(area_world &into, const char *open_file_name);
// Reads the file of that name into its own lists, the open area waiting
// aside, with the changes planned for it made.
void read_world_area(world_area &file);
// While one lives, files are read as they are on disk, without the
// changes planned for them: the check of the folder's own files.
class files_as_on_disk {
public:
  files_as_on_disk();
  ~files_as_on_disk();
  files_as_on_disk(const files_as_on_disk &) = delete;
  files_as_on_disk &operator=(const files_as_on_disk &) = delete;

private:
  bool before;
};
// Reads the bytes as the content of a file (its name left alone), without
// any change planned; false when they do not read.
bool read_area_bytes(world_area &file, const std::string &bytes);
// Forgets every file of the world.
void clear_world();
// Reads again every file whose size or modification time changed since it
// was read.
void refresh_world();
// The open area took a new file name.
void rename_open_area(const char *file_name);

// A record of another file and the file that defines it; the first file
// in area.lst order wins.
template <typename record> struct world_record {
  record *found = nullptr;
  const world_area *file = nullptr;
};
world_record<mob_class> world_mobile(int16_t vnum);
world_record<obj_class> world_object(int16_t vnum);
world_record<room_class> world_room(int16_t vnum);

// True when the file comes before the open area in area.lst, so that the
// server has read it when it reads the open area's resets and shops.
bool read_before_open(const world_area *file);

// "The Temple Of Mota (midgaard)": the name cut so that the file part
// always fits within width characters.
std::string name_with_file(const char *name, const world_area &file,
                           size_t width);

#endif
