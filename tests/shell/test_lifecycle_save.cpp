// What a save leaves: the file in the order the lists show, and that
// state as the saved one, so that putting a list in order afterwards is
// no change and an undo and redo come back to the file's bytes.
#include "area/records.h"
#include "area/undo_history.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

// Two rooms in hundred 30: a room made in it gets 3002 and stands at the
// head of the list, before 3000.
const char *const two_rooms = "#AREA {1 5} Two Rooms~\n"
                              "#ROOMS\n#3000\nCellar~\nDamp.\n~\n0 0 0\nS\n"
                              "#3001\nAttic~\nDusty.\n~\n0 0 0\nS\n#0\n"
                              "#$\n";

class save_test : public lifecycle_test {
protected:
  // From the area edit menu: the room list shown, then left.
  void visit_room_list() {
    choose(lifecycle::edit);
    for (int i = 0; i < 3; i++)
      headless_extended_key(key_down);
    type("\r\x1b\x1b");
  }
};

TEST_F(save_test, a_room_made_then_saved_stays_saved_when_put_in_order) {
  write_file("small.are", two_rooms);
  load_first_file();
  leave();
  run();
  const std::string loaded = lifecycle::rendering(area);

  choose(lifecycle::walk);
  type("rcreate north\rquit\r");
  choose(lifecycle::save);
  visit_room_list();
  leave();
  run();
  EXPECT_FALSE(asked_to_save_on_exit());
  EXPECT_TRUE(area_as_saved());
  const std::string saved = read_file("small.are");
  EXPECT_EQ(lifecycle::rendering(area), saved);

  std::string label;
  ASSERT_TRUE(undo_area_change(label));
  EXPECT_EQ(lifecycle::rendering(area), loaded);
  EXPECT_FALSE(area_as_saved());
  ASSERT_TRUE(redo_area_change(label));
  EXPECT_EQ(lifecycle::rendering(area), saved);
  EXPECT_TRUE(area_as_saved());
  EXPECT_EQ(undo_depth(), 1u);
}

} // namespace
