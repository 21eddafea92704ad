// The three reset lists with their editors: Enter and 'C' open them, a
// reset left incomplete goes after its question and the list asks nothing
// more, and a mob reset with a group asks before it goes with it.
#include <cstring>
#include <string>
#include <vector>

#include "editors/record_lists.h"
#include "tests/editors/room_reset_checks.h"

namespace {

const int down = extended(key_down);
const int enter = key_enter;
const int esc = key_escape;

// The tests compare this with the whole result of messages(), so they fix the wording and also
// that the question came exactly once.
const std::string incomplete =
    "\n   The Reset is not Complete and\n   will be Deleted.  Continue(Y/N)?";

class reset_list_test : public editor_test {
protected:
  // One test also calls this by hand after close_area(), to put back the records its resets name.
  void SetUp() override {
    editor_test::SetUp();
    add_object(3101, "a bag");
    add_object(3100, "a sword");
    add_mobile(3000, "a city guard");
    add_room(300, "The Gate");
  }
};

// The list member points at the global head pointer and not at a reset, so a count taken after the
// screen ran starts from the head as it is then.
struct list_case {
  const char *name;
  void (*screen)(area_class &);
  char letter;
  reset_class **list;
  const char *second_label; // row 4 of its editor
};

const list_case lists[] = {
    {"mob resets", mob_reset_list_screen, 'M', &mob_resets, "2. To Room:"},
    {"object resets", object_reset_list_screen, 'O', &obj_resets,
     "2. To Room:"},
    {"put resets", put_reset_list_screen, 'P', &put_resets, "2. To Object:"},
};

TEST_F(reset_list_test, enter_and_c_open_the_editor) {
  for (const list_case &l : lists) {
    SCOPED_TRACE(l.name);
    fresh_screen();
    // The three cases fill three different lists, so nothing has to be emptied between rounds.
    add_reset(l.letter, l.letter == 'M' ? 3000 : 3100, 300);
    add_reset(l.letter, l.letter == 'M' ? 3000 : 3100, 3101);
    press({down, enter});
    leave_waiting([&] { l.screen(area); });
    // Thirteen columns hold the longest label, "2. To Object:"; the cut to the label's own length
    // lets the 11 characters of "2. To Room:" match too.
    EXPECT_EQ(headless_text_at(1, 4, 13).substr(0, strlen(l.second_label)),
              l.second_label);
    EXPECT_EQ(headless_text_at(63, 1, 13), "'*' to Delete");
    fresh_screen();
    press({'C'});
    leave_waiting([&] { l.screen(area); });
    EXPECT_EQ(headless_text_at(1, 2, 17).substr(11, 6), "(None)");
    EXPECT_EQ(headless_text_at(1, 6, 10), "3. Count: ");
    // The blank after the digit matters: a count of 10 or more would fail here.
    EXPECT_EQ(headless_text_at(11, 6, 2), "1 ");
    // Two resets added above and the one 'C' made.
    EXPECT_EQ(count_resets(*l.list), 3);
  }
}

TEST_F(reset_list_test, an_incomplete_new_reset_goes_after_its_question) {
  for (const list_case &l : lists) {
    for (int answer : {'Y', 'n'}) {
      SCOPED_TRACE(std::string(l.name) + " " + char(answer));
      // Both answers run on the same list. Without this the resets of the 'Y' round would still be
      // counted in the 'n' round.
      area.close_area();
      area.area_number = 3;
      SetUp();
      fresh_screen();
      int16_t what = l.letter == 'M' ? 3000 : 3100;
      add_reset(l.letter, what, 300);
      add_reset(l.letter, what, l.letter == 'P' ? 3101 : 300);
      // 'C' then Esc: the new reset names nothing.
      press({'C', esc, answer});
      if (answer == 'n') // still in the editor: give it what it needs
        press({'1', enter, '2', enter, esc});
      leave_waiting([&] { l.screen(area); });
      // One question in both rounds: after 'n' the reset is filled in, so the second Esc asks
      // nothing.
      EXPECT_EQ(messages(), std::vector<std::string>{incomplete});
      if (answer == 'Y') {
        EXPECT_EQ(count_resets(*l.list), 2);
        EXPECT_EQ(bar_row(13, 8, 18), 9); // the row above the gone one
      } else {
        EXPECT_EQ(count_resets(*l.list), 3);
        // The list starts at row 8, so the two older resets are on 8 and 9 and the new one, now
        // kept, on 10.
        EXPECT_EQ(bar_row(13, 8, 18), 10);
        EXPECT_NE(headless_text_at(13, 10, 6), "(None)");
      }
    }
  }
}

TEST_F(reset_list_test, an_opened_reset_made_incomplete_goes_too) {
  add_reset('O', 3100, 300);
  add_reset('O', 3101, 300);
  obj_resets->next->arg3 = 0; // read so from a file
  // Nothing is edited between Enter and Esc: leaving the editor is enough to bring the question.
  press({down, enter, esc, 'y'});
  leave_waiting([&] { object_reset_list_screen(area); });
  EXPECT_EQ(messages(), std::vector<std::string>{incomplete});
  EXPECT_EQ(reset_list_text(obj_resets), "O3100,1,300");
  EXPECT_EQ(bar_row(13, 8, 18), 8);
}

TEST_F(reset_list_test, a_mob_reset_with_a_group_asks_before_it_goes) {
  // Each letter of group becomes one reset behind the second mob reset, and the number in the
  // question is their count: "EGE" gives 3.
  struct {
    const char *group;
    int answer;
    std::vector<std::string> asked;
    const char *left;
  } cases[] = {
      {"EGE",
       'Y',
       {"\n   Delete the Mob Reset and its\n   3 Equipment and Give "
        "Resets(Y/N)?"},
       "M3000,1,300 M3000,1,301"},
      {"G",
       'y',
       {"\n   Delete the Mob Reset and its\n   1 Equipment and Give "
        "Resets(Y/N)?"},
       "M3000,1,300 M3000,1,301"},
      {"EG",
       'N',
       {"\n   Delete the Mob Reset and its\n   2 Equipment and Give "
        "Resets(Y/N)?"},
       "M3000,1,300 M3000,1,300 E3100,1,0 G3100,1,0 M3000,1,301"},
      {"", ' ', {}, "M3000,1,300 M3000,1,301"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.group);
    fresh_screen();
    // The loop ends because deleting the head reset also takes it off the list and moves
    // mob_resets on.
    while (mob_resets != nullptr)
      delete mob_resets;
    add_reset('M', 3000, 300);
    add_reset('M', 3000, 300);
    for (const char *p = c.group; *p != '\0'; p++)
      add_reset(*p, 3100, 0);
    // A mob reset after the group shows where the deletion must stop: room 301 sets it apart from
    // the two before it.
    add_reset('M', 3000, 301);
    press({down, enter, '*'});
    // With an empty group no question comes, so an answer key would go to the list instead.
    if (!c.asked.empty())
      press({c.answer});
    leave_waiting([&] { mob_reset_list_screen(area); });
    EXPECT_EQ(messages(), c.asked);
    EXPECT_EQ(reset_list_text(mob_resets), c.left);
    bool kept = c.answer == 'N';
    // The opened reset is on row 9; once it is gone the bar moves up to row 8.
    EXPECT_EQ(bar_row(13, 8, 18), kept ? 9 : 8);
  }
}

TEST_F(reset_list_test, an_incomplete_mob_reset_goes_with_its_group_at_once) {
  add_reset('M', 3000, 300);
  // Room 0 makes this reset incomplete; the 'E' and 'G' after it are its group.
  add_reset('M', 3000, 0);
  add_reset('E', 3100, 0);
  add_reset('G', 3100, 0);
  press({down, enter, esc, 'Y'});
  leave_waiting([&] { mob_reset_list_screen(area); });
  // One question: the incomplete reset's, none about the group.
  EXPECT_EQ(messages(), std::vector<std::string>{incomplete});
  // The group left the list along with its mob reset, though the question did not mention it.
  EXPECT_EQ(reset_list_text(mob_resets), "M3000,1,300");
}

} // namespace

namespace {

// A list longer than 16-bit row numbers reach: End puts the bar on the
// last of 40,000 resets, and Enter opens that one.
TEST_F(reset_list_test, rows_past_32767_open_their_reset) {
  reset_class *tail = append_reset('O');
  tail->arg1 = 3101;
  tail->arg3 = 300;
  // Starts at 1 because append_reset made the first one. Inserting after the tail keeps the list
  // in the order made, so the last reset made is on the last row.
  for (int i = 1; i < 40000; i++) {
    tail = insert_reset_after('O', tail);
    tail->arg1 = 3100;
    tail->arg3 = 300;
  }
  // The 39,998 resets between the first and this one name 3100, so a row number that went wrong
  // and landed among them would show the sword. As a signed 16-bit number, 40,000 would be
  // -25,536.
  tail->arg1 = 3101;
  press({extended(key_end), enter});
  leave_waiting([&] { object_reset_list_screen(area); });
  EXPECT_NE(headless_text_at(1, 2, 40).find("#3101: a bag"), std::string::npos)
      << headless_screen_text();
}

} // namespace
