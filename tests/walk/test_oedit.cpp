// "oedit" opens the object editor on the object the user names in the
// room; afterwards the room view is printed again, and a copy or a delete
// asked for in the editor does not happen.
#include <cstdint>
#include <string>

#include "tests/walk/walk_fixture.h"
#include "walk/walk.h"

namespace {

class oedit_test : public walk_test {
protected:
  // Types the line, then the editor's keys, then "quit".
  void oedit(const std::string &line, const std::string &editor_keys) {
    headless_keys(line + "\r");
    headless_keys(editor_keys);
    headless_keys("quit\r");
    walk_through_mode(area);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  int count_objects() {
    int count = 0;
    for (const obj_class *p = obj_list; p != nullptr; p = p->next)
      count++;
    return count;
  }
};

TEST_F(oedit_test, opens_the_editor_on_a_clear_screen) {
  headless_keys("oedit sack\r");
  leave_waiting([&] { walk_through_mode(area); });
  EXPECT_EQ(headless_text_at(1, 2, 10), "Vnum: 3102");
  EXPECT_EQ(headless_text_at(1, 4, 18), "1. Names: bag sack");
  EXPECT_EQ(headless_text_at(1, 11, 24), "4. Item Type: Container ");
  EXPECT_EQ(headless_text_at(1, 17, 10), std::string(10, ' '));
  EXPECT_EQ(headless_row_text(3), std::string(80, ' '));
  EXPECT_FALSE(console_cursor_visible());
  // The count picks among the objects of the room: the second "guard" is
  // none, the first the statue.
  headless_reset();
  headless_keys("o 1.guard\r");
  leave_waiting([&] { walk_through_mode(area); });
  EXPECT_EQ(headless_text_at(1, 2, 10), "Vnum: 3104");
}

TEST_F(oedit_test, changes_stay_and_the_view_follows) {
  headless_keys("oedit bag\r3");
  for (int i = 0; i < 22; i++) // "A leather bag is here."
    headless_extended_key(key_delete);
  headless_keys("A torn bag.\x1b\x1bquit\r");
  walk_through_mode(area);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_STREQ(find_obj(3102)->long_description, "A torn bag.");
  std::string after = view_300;
  size_t at = after.find("A leather bag is here.");
  ASSERT_NE(at, std::string::npos);
  after.replace(at, 22, "A torn bag.");
  std::string expected = view_300;
  expected += prompt + std::string("oedit bag\n") + after + prompt + "quit\n";
  EXPECT_EQ(headless_transcript(), expected);
}

TEST_F(oedit_test, the_copy_and_delete_keys_only_close_the_editor) {
  for (const char *key : {"*", "!"}) {
    SCOPED_TRACE(key);
    headless_reset();
    oedit("oedit box", key);
    EXPECT_EQ(count_objects(), 7);
    EXPECT_NE(find_obj(3103), nullptr);
    EXPECT_EQ(reset_letters(obj_resets), "OOOOOOO");
    EXPECT_EQ(reset_letters(put_resets), "PPP");
  }
}

TEST_F(oedit_test, wide_values_show_in_full_and_stay_as_read) {
  const int32_t wide[4] = {100000, INT32_MIN | 5, 68636, INT32_MAX};
  obj_class *bag = find_obj(3102);
  for (int i = 0; i < 4; i++)
    bag->values[i] = wide[i];
  headless_keys("oedit bag\r8");
  leave_waiting([&] { walk_through_mode(area); });
  EXPECT_EQ(headless_text_at(42, 10, 18), "100000" + std::string(12, ' '));
  EXPECT_EQ(headless_text_at(31, 15, 29),
            "#68636: (Unknown)" + std::string(12, ' '));

  headless_reset();
  headless_keys("oedit bag\r8\x1b\x1blook in bag\rquit\r");
  walk_through_mode(area);
  EXPECT_EQ(headless_keys_left(), 0);
  for (int i = 0; i < 4; i++)
    EXPECT_EQ(bag->values[i], wide[i]) << i;
  EXPECT_NE(headless_transcript().find("A leather bag contains: (Closeable, "
                                       "Not Pickproof, Closed, Not Locked)\n"),
            std::string::npos);
}

TEST_F(oedit_test, the_room_view_is_printed_from_the_second_row) {
  headless_keys("oedit box\r\x1b");
  leave_waiting([&] { walk_through_mode(area); });
  EXPECT_EQ(headless_row_text(1), std::string(80, ' '));
  EXPECT_EQ(headless_text_at(1, 2, 16), " [300] The Gate ");
  EXPECT_TRUE(console_cursor_visible());
}

} // namespace
