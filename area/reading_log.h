// What the reader saw of one file, in file order, for the checks that
// need more than the records keep: the line of every block, record, exit,
// reset, shop and special line, and the shops and specials it dropped;
// and the byte places at which other files' lines are changed in place.
#ifndef AREAFORGE_READING_LOG_H
#define AREAFORGE_READING_LOG_H

#include <cstdint>
#include <string>
#include <vector>

class mob_class;
class obj_class;
class room_class;
class reset_class;

// Where a number stands in its file: its first byte (a sign included) and
// its length up to the end of its last "|" part; offset -1 when not read
// (or beyond 2 GiB: 32 bits keep a log of many records small). Other
// files' references are patched in place there.
struct number_place {
  int32_t offset = -1;
  int32_t length = 0;
};

// A text as the server reads it: from its first byte that is not a blank
// up to its "~" (length 0: the text is empty), as the server keeps it in
// its string space; what it is tells which the server changes after.
struct text_span {
  enum class kind : uint8_t {
    plain,
    help_keywords,
    help_end, // the keywords "$" that end #HELPS
    mobile_long,
    mobile_look, // a mobile's last text
    object_short,
    object_long,
    object_action, // an object's last fixed text
  };
  int64_t start = -1;
  uint32_t length = 0;
  int32_t line = 0; // of its first byte
  kind what = kind::plain;
};

// Counted by the tokenizer: the bytes of the stream read so far (from
// where the reader started), and the place of the last number and the
// last text it read.
extern int64_t read_offset;
extern number_place last_number;
extern text_span last_text;

struct read_entry {
  enum class kind : uint8_t {
    block,
    mobile,
    object,
    room,
    reset,
    shop,
    special
  };
  kind what = kind::block;
  int32_t line = 0; // of the "#", the reset letter, the keeper, the letter
  // A record's vnum, a shop's keeper, a special's mobile.
  int16_t vnum = 0;
  char letter = 0; // a special line's first letter
  // False for a shop or special function the reader did not attach (its
  // mobile not read in this file, or already given one).
  bool kept = true;
  // A block's name (AREA, HELPS... in capitals, "$" for any name that
  // starts with it, an unknown one as read), a special function's name.
  std::string word;
  // A block name the end of the file ends, with nothing after it.
  bool at_end = false;
  // A record's vnum as the file writes it, before it was cut to 16 bits.
  int64_t vnum_written = 0;
  // The record made, as long as it stays in its list.
  mob_class *mobile = nullptr;
  obj_class *object = nullptr;
  room_class *room = nullptr;
  reset_class *reset = nullptr;
  // A room's exits: the line of the last "D" of each direction, 0 none.
  int32_t exit_lines[6] = {0, 0, 0, 0, 0, 0};
  // The numbers that name other records: an exit's key and room (of its
  // last "D"), a reset's arg1 and arg3, a container's key (value 2), a
  // shop's keeper, a special's mobile (the last two in key_at).
  number_place exit_key_at[6], exit_room_at[6];
  number_place arg1_at, arg3_at, value2_at, keeper_at;
  // An exit's door type, and its keywords as the server reads them (from
  // their first byte that is not a blank up to the "~"), changed in place
  // when the door on the way back is made the same.
  number_place exit_door_at[6], exit_keywords_at[6];
  // Byte offsets, -1 when not read: the first byte of a block's "#", a
  // room's "#", a reset's or special's letter or a shop's keeper
  // (start_at); the byte after a block's name (name_end_at); the byte
  // after the "#0" that closes a block of records, the "S" that ends a
  // room, the byte after a reset's, shop's or special's line (end_at); a room's
  // first "E" (extra_at) and the "D" of the last line of each direction
  // (exit_at).
  int32_t start_at = -1, name_end_at = -1, end_at = -1, extra_at = -1;
  int32_t exit_at[6] = {-1, -1, -1, -1, -1, -1};
};

// read_offset as a place of the log; -1 beyond 2 GiB.
int32_t offset_place(int64_t offset);

struct reading_log {
  std::vector<read_entry> entries;
  std::vector<text_span> texts; // every text, in file order
};

#endif
