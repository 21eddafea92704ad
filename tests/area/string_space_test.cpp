// The server's string space: what each text costs, which texts share, the
// first letters the server changes in place, and where the block ends.
#include "area/string_space.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kind = text_span::kind;

// Texts laid out as a file holds them, each ended by its "~".
struct texts_file {
  std::string bytes;
  std::vector<text_span> texts;

  texts_file &add(const std::string &raw, kind what = kind::plain) {
    text_span text;
    text.start = static_cast<int64_t>(bytes.size());
    text.length = static_cast<uint32_t>(raw.size());
    text.what = what;
    bytes += raw + "~\n";
    texts.push_back(text);
    return *this;
  }
};

int64_t used_by(const texts_file &file) {
  server_string_space space;
  for (const text_span &text : file.texts)
    space.read(file.bytes, text);
  return space.used();
}

TEST(string_space_test, a_text_costs_its_pointer_bytes_and_terminator_once) {
  struct {
    const char *name;
    std::vector<std::string> texts;
    int64_t used;
  } cases[] = {
      {"one text", {"abc"}, 8 + 3 + 1},
      {"a line break is two bytes", {"two\nlines"}, 8 + 10 + 1},
      {"a carriage return none", {"two\r\nlines\r"}, 8 + 10 + 1},
      {"an empty text nothing", {""}, 0},
      {"equal texts are shared", {"abc", "abc"}, 12},
      {"texts that differ are not", {"abc", "abd", "Abc"}, 36},
      {"compared up to a NUL",
       {std::string("ab\0c", 4), std::string("ab\0d", 4)},
       8 + 4 + 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    texts_file file;
    for (const std::string &text : c.texts)
      file.add(text);
    EXPECT_EQ(used_by(file), c.used);
  }
}

TEST(string_space_test, first_letters_change_in_place_and_so_what_shares) {
  // A mobile's long description and description become capitals, an
  // object's short description small and its long one capital, once the
  // record's texts are read: later texts share the changed ones only.
  texts_file mobile;
  mobile
      .add("guard")                               // 14
      .add("the guard")                           // 18
      .add("a guard is here.", kind::mobile_long) // 25
      .add("he looks.", kind::mobile_look)        // 18
      .add("a guard is here.")                    // 25: not shared
      .add("He looks.");                          // shared
  EXPECT_EQ(used_by(mobile), 14 + 18 + 25 + 18 + 25);

  texts_file object;
  object
      .add("sword")                                 // 14
      .add("The sword", kind::object_short)         // 18
      .add("a sword lies here.", kind::object_long) // 27
      .add("", kind::object_action)
      .add("the sword")           // shared
      .add("The sword")           // 18: not shared
      .add("A sword lies here."); // shared
  EXPECT_EQ(used_by(object), 14 + 18 + 27 + 18);

  // The change reaches the text the long description shares.
  texts_file shared;
  shared.add("a b")
      .add("a b", kind::mobile_long)
      .add("", kind::mobile_look)
      .add("a b");
  EXPECT_EQ(used_by(shared), 12 + 12);
}

TEST(string_space_test, the_server_stops_and_the_block_ends_where_they_do) {
  // Before a text the server stops when its pointer would end beyond
  // 1,048,576 - 4,096 bytes.
  for (uint32_t length : {1044463u, 1044464u}) {
    SCOPED_TRACE(length);
    texts_file file;
    file.add(std::string(length, 'x'));
    server_string_space space;
    space.read(file.bytes, file.texts[0]);
    EXPECT_EQ(space.used(), 8 + length + 1);
    EXPECT_EQ(space.full(), length == 1044464u);
    EXPECT_FALSE(space.overran());
  }
  // A text is written into the block before an equal one is looked for.
  texts_file file;
  file.add("abc").add(std::string(1048555, 'y'));
  server_string_space space;
  space.read(file.bytes, file.texts[0]);
  space.read(file.bytes, file.texts[1]);
  EXPECT_FALSE(space.overran()); // ends at the block's last byte
  EXPECT_EQ(space.used(), server_string_space::block_size);
  texts_file longer;
  longer.add("abc").add(std::string(1048556, 'y'));
  server_string_space other;
  other.read(longer.bytes, longer.texts[0]);
  other.read(longer.bytes, longer.texts[1]);
  EXPECT_TRUE(other.overran());
  EXPECT_EQ(other.used_before_last() + other.written_last(),
            server_string_space::block_size + 1);
}

TEST(string_space_test, figures_read_with_thousands) {
  EXPECT_EQ(with_thousands(0), "0");
  EXPECT_EQ(with_thousands(999), "999");
  EXPECT_EQ(with_thousands(1000), "1,000");
  EXPECT_EQ(with_thousands(1048576), "1,048,576");
  EXPECT_EQ(with_thousands(-25536), "-25,536");
}

} // namespace
