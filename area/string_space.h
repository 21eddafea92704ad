// The game server's string space: the one block of MAX_STRING bytes in
// which a Merc 2.1 server keeps every text it reads at boot. It keeps each
// distinct text once (an equal one is found through its hash of texts by
// length), each behind a pointer, with its line breaks doubled ("\n\r")
// and its carriage returns dropped; before every text it stops when the
// block is filled beyond MAX_STRING - MAX_STRING_LENGTH. Fed the texts in
// the order the server reads them, as their bytes stand in the file.
//
// A text is looked up where it stands, without a copy of it; only the
// distinct texts kept are copied, and those stop at the server's limit.
#ifndef AREAFORGE_STRING_SPACE_H
#define AREAFORGE_STRING_SPACE_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "area/reading_log.h"

class server_string_space {
public:
  static constexpr int64_t block_size = 1048576; // MAX_STRING
  static constexpr int64_t margin = 4096;        // MAX_STRING_LENGTH
  static constexpr int64_t pointer_size = 8;     // of a 64-bit server

  // Whether the server stops before the next text it reads: the next
  // text's pointer would end beyond block_size - margin.
  bool full() const;
  // Keeps a text as the server does. file holds the bytes of its file,
  // text where it stands there (a text that does not lie within the
  // bytes is not counted). A mobile's last text and an object's last
  // fixed one also make the changes the server makes in place to the
  // first letters of the record's texts, which the texts that share them
  // see too.
  void read(const std::string &file, const text_span &text);
  // The same for a text given by its bytes as the server reads them (from
  // its first byte that is not a blank up to its "~"), followed by a line
  // break when line_break_after is set. A text in memory holds no NUL;
  // one in a file may.
  void read(const char *bytes, size_t length, bool line_break_after,
            text_span::kind what, bool may_hold_nul);
  // The same for a text of memory, from its first byte that is not a
  // blank up to its terminator.
  void read_text(const char *text, bool line_break_after,
                 text_span::kind what);
  // Whether the last text read ran past the end of the block: the server
  // writes a text into the block before it looks for an equal one.
  bool overran() const { return overrun; }
  // The bytes used in the block, and before the last text read.
  int64_t used() const { return used_bytes; }
  int64_t used_before_last() const { return used_before; }
  // What the last text read wrote into the block when it overran: its
  // pointer, its bytes and its terminator.
  int64_t written_last() const { return written; }

private:
  static constexpr uint32_t none = UINT32_MAX;

  // A text as the server compares it: the hash bucket of its length (the
  // pointer counted), its first byte and the rest up to its first NUL.
  struct key {
    uint64_t hash;
    uint16_t bucket;
    char first;
    const char *rest;
    size_t rest_length;
    bool line_break_after; // the rest ends in one more "\n"
    bool truncated;        // the rest ends at a NUL of the text
  };
  struct group { // the entries of one key, oldest first
    key of;
    uint64_t rest_hash;
    std::vector<uint32_t> entries;
  };
  struct entry {
    char first;
    uint16_t bucket;
    bool truncated;
    const std::string *rest; // its own copy
    uint64_t rest_hash;
    uint32_t group;
  };
  static constexpr size_t recent_slots = 1024;

  uint32_t keep(const char *bytes, size_t length, bool line_break_after,
                bool may_hold_nul);
  uint32_t find_group(const key &wanted) const;
  uint32_t group_for(const key &wanted, uint64_t rest_hash);
  void grow_table();
  void change_first_letter(uint32_t entry, bool to_upper);
  void after_text(uint32_t entry, text_span::kind what);
  static size_t recent_text_slot(char first, bool line_break_after,
                                 text_span::kind what);

  int64_t used_bytes = 0;
  int64_t used_before = 0;
  int64_t written = 0;
  bool overrun = false;
  std::vector<entry> entries; // in the order they were made
  std::deque<std::string> rests;
  std::vector<group> groups;
  std::vector<uint32_t> table; // open addressing: a group + 1, 0 empty
  // The group of a key met lately, by a slot of its length and its first
  // and last bytes.
  std::vector<uint32_t> recent = std::vector<uint32_t>(recent_slots, none);
  // The group of the text of memory met last, by its first byte and kind.
  std::vector<uint32_t> recent_text =
      std::vector<uint32_t>(recent_slots, none);
  uint32_t last_group = none; // of the last text read
  // The entries of the record being read whose first letters change.
  uint32_t mobile_long = none;
  uint32_t object_short = none;
  uint32_t object_long = none;
};

// "1,048,576".
std::string with_thousands(int64_t number);

#endif
