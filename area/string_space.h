// The game server's string space: the one block of MAX_STRING bytes in
// which a Merc 2.1 server keeps every text it reads at boot. It keeps each
// distinct text once (an equal one is found through its hash of texts by
// length), each behind a pointer, with its line breaks doubled ("\n\r")
// and its carriage returns dropped; before every text it stops when the
// block is filled beyond MAX_STRING - MAX_STRING_LENGTH. Fed the texts in
// the order the server reads them, as their bytes stand in the file.
#ifndef AREAFORGE_STRING_SPACE_H
#define AREAFORGE_STRING_SPACE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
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
  // Whether the last text read ran past the end of the block: the server
  // writes a text into the block before it looks for an equal one.
  bool overran() const { return overrun; }
  // The bytes used in the block, and before the last text read.
  int64_t used() const { return used_bytes; }
  int64_t used_before_last() const { return used_before; }
  // What the last text read wrote into the block: its pointer, its bytes
  // and its terminator (0 for an empty text).
  int64_t written_last() const { return written; }

private:
  static constexpr size_t none = SIZE_MAX;

  // The server's hash bucket and what its comparison looks at: the first
  // byte, then the rest up to its first NUL.
  static std::string key_of(const std::string &text);
  size_t keep(std::string text);
  void change_first_letter(size_t entry, bool to_upper);

  int64_t used_bytes = 0;
  int64_t used_before = 0;
  int64_t written = 0;
  bool overrun = false;
  std::vector<std::string> entries; // in the order they were made
  // The entries of each key, oldest first: the server finds the newest.
  std::unordered_map<std::string, std::vector<size_t>> by_key;
  // The entries of the record being read whose first letters change.
  size_t mobile_long = none;
  size_t object_short = none;
  size_t object_long = none;
};

// "1,048,576".
std::string with_thousands(int64_t number);

#endif
