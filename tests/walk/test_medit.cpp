// "medit" opens the mobile editor on the mobile the user names in the
// room; afterwards the room view is printed again, and copies and deletes
// asked for in the editor do not happen.
#include <string>

#include "tests/walk/walk_fixture.h"
#include "walk/walk.h"

namespace {

class medit_test : public walk_test {
protected:
  // Types the line, then the editor's keys, then "quit".
  void medit(const std::string &line, const std::string &editor_keys) {
    headless_keys(line + "\r");
    headless_keys(editor_keys);
    headless_keys("quit\r");
    walk_through_mode(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  int count_mobiles() {
    int count = 0;
    for (const mob_class *p = mob_list; p != nullptr; p = p->next)
      count++;
    return count;
  }
};

TEST_F(medit_test, opens_the_editor_on_a_clear_screen) {
  headless_keys("medit 2.city\r");
  leave_waiting([&] { walk_through_mode(area); });
  // The captain stands between the two guards; both guards are 3000.
  EXPECT_EQ(headless_text_at(1, 2, 10), "Vnum: 3000");
  EXPECT_EQ(headless_text_at(1, 4, 20), "1. Names: city guard");
  EXPECT_EQ(headless_text_at(61, 11, 12), "6. Sex: Male");
  EXPECT_EQ(headless_text_at(1, 15, 31), "9. Special Function: spec_guard");
  EXPECT_EQ(headless_row_text(3), std::string(80, ' '));
  EXPECT_FALSE(console_cursor_visible());
}

TEST_F(medit_test, changes_stay_and_the_view_follows) {
  medit("m captain", std::string("442\r5-99\r6\x1b"));
  mob_class *captain = find_mob(3001);
  EXPECT_EQ(captain->level, 42);
  EXPECT_EQ(captain->alignment, -99);
  EXPECT_EQ(captain->sex, 0);
  // The view after the editor shows the change: no good aura any more.
  std::string after = view_300;
  const std::string aura = " (Blue Aura)";
  after.erase(after.find(aura), aura.size());
  std::string expected = view_300;
  expected += prompt + std::string("m captain\n") + after + prompt + "quit\n";
  EXPECT_EQ(headless_transcript(), expected);
}

TEST_F(medit_test, copy_and_delete_keys_only_close_the_editor) {
  for (const char *key : {"!", "*"}) {
    headless_reset();
    medit("medit guard", key);
    EXPECT_EQ(count_mobiles(), 5) << key;
    EXPECT_NE(find_mob(3000), nullptr) << key;
    EXPECT_EQ(reset_letters(mob_resets), "MEEGMEMGMMMMM") << key;
  }
}

TEST_F(medit_test, the_room_view_is_printed_from_the_second_row) {
  headless_keys("medit guard\r\x1b");
  leave_waiting([&] { walk_through_mode(area); });
  EXPECT_EQ(headless_row_text(1), std::string(80, ' '));
  EXPECT_EQ(headless_text_at(1, 2, 16), " [300] The Gate ");
  EXPECT_TRUE(console_cursor_visible());
}

} // namespace
