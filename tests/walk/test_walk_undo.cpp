// Ctrl-Z and Ctrl-Y at the walk-through's prompt: a command's change comes
// back byte for byte, the walk says so as a line and stands where it can,
// and a line being typed takes neither key.
#include <cstdio>
#include <string>

#include "area/area_file.h"
#include "area/undo_history.h"
#include "tests/walk/walk_fixture.h"
#include "walk/walk.h"

namespace {

class walk_undo_test : public walk_test {
protected:
  void SetUp() override {
    walk_test::SetUp();
    start_area_history(area, true);
  }
  std::string saved() {
    FILE *stream = tmpfile();
    EXPECT_TRUE(write_area_stream(area, stream));
    std::string bytes;
    rewind(stream);
    for (int c; (c = getc(stream)) != EOF;)
      bytes.push_back(static_cast<char>(c));
    fclose(stream);
    return bytes;
  }
  // Types the keys as they are, then "quit", and walks.
  std::string walk_keys(const std::string &keys) {
    headless_keys(keys + "quit\r");
    walk_through_mode(area);
    EXPECT_EQ(headless_keys_left(), 0);
    return headless_transcript();
  }
};

// What the prompt prints for Ctrl-Z or Ctrl-Y: a line, then the room.
std::string said(const std::string &line, const char *view) {
  return prompt + std::string("\n") + line + "\n" + view + prompt;
}

TEST_F(walk_undo_test, an_rcreate_is_undone_and_redone) {
  std::string before = saved();
  std::string made = walk_keys("rcreate north\r");
  std::string after = saved();
  ASSERT_NE(before, after);
  ASSERT_NE(made.find("it now leads to room #305"), std::string::npos);

  headless_reset();
  std::string walked = walk_keys("\x1a\r");
  EXPECT_NE(walked.find(said("Undone: Rcreate north", view_300)),
            std::string::npos)
      << walked;
  EXPECT_EQ(saved(), before);
  headless_reset();
  walked = walk_keys("\x19\r");
  EXPECT_NE(walked.find(said("Redone: Rcreate north", view_300)),
            std::string::npos)
      << walked;
  EXPECT_EQ(saved(), after);
}

TEST_F(walk_undo_test, an_mload_is_undone_and_redone) {
  std::string before = saved();
  // The reset's editor: the first mobile of the picker, then Esc.
  walk_keys("mload\r1\r\x1b");
  std::string after = saved();
  ASSERT_NE(before, after);
  headless_reset();
  std::string walked = walk_keys("\x1a\r\x1a\r");
  EXPECT_NE(walked.find("\nUndone: Mload\n"), std::string::npos) << walked;
  EXPECT_NE(walked.find("\nNothing to Undo.\n"), std::string::npos) << walked;
  EXPECT_EQ(saved(), before);
  headless_reset();
  walk_keys("\x19\r");
  EXPECT_EQ(saved(), after);
}

// Gone: the room stood in gives way to the room it came from, and when
// that is gone too, to the area's first room.
TEST_F(walk_undo_test, the_walk_stands_where_a_room_is_left) {
  std::string walked =
      walk_keys("rcreate west\rwest\rrcreate west\rwest\r\x1a\r\x1a\r");
  // Rooms 305 and 306, walked into; the second goes, then the first.
  std::string first_gone = said("Undone: Rcreate west", view_300);
  size_t second_gone = walked.find("\nUndone: Rcreate west\n [305]");
  EXPECT_NE(second_gone, std::string::npos) << walked;
  EXPECT_NE(walked.find(first_gone, second_gone), std::string::npos) << walked;
  EXPECT_EQ(find_room(305), nullptr);
  EXPECT_EQ(undo_depth(), 0u);
}

TEST_F(walk_undo_test, a_line_being_typed_takes_neither_key) {
  std::string walked = walk_keys("rcreate north\rlo\x1a\x19ok\r");
  EXPECT_NE(walked.find(prompt + std::string("look\n")), std::string::npos)
      << walked;
  EXPECT_EQ(walked.find("Undone"), std::string::npos);
  EXPECT_EQ(undo_depth(), 1u);
  EXPECT_EQ(redo_depth(), 0u);
}

// The room made on entering an area without rooms is a change too; undone,
// the walk has nowhere to stand and Enter leaves it.
TEST_F(walk_undo_test, the_last_room_undone_leaves_the_walk) {
  clear_records();
  start_area_history(area, true);
  headless_keys("y\x1a\r");
  walk_through_mode(area);
  EXPECT_EQ(headless_keys_left(), 0);
  std::string walked = headless_transcript();
  EXPECT_NE(walked.find("\nUndone: Create Room #300\nNo room is left to stand "
                        "in; Enter leaves.\n"),
            std::string::npos)
      << walked;
  EXPECT_EQ(room_list, nullptr);
  EXPECT_EQ(redo_depth(), 1u);
}

} // namespace
