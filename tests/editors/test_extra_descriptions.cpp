// The extra description list and editor, in the colours their caller
// gives: the list head given back, the question for blank keywords.
#include <string>
#include <vector>

#include "editors/editor_screen.h"
#include "editors/extra_descriptions.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/object_checks.h"

namespace {

const int down = extended(key_down);
const int page_down = extended(key_page_down);
const int enter = key_enter;
const int esc = key_escape;

const char *const question =
    " Extra Description has no Keywords and\n will be Deleted.  "
    "Continue(Y/N)?";

// The fixture owns the list through head. The list screen may delete the first record, so its
// result has to be stored back in head before anything walks or frees the list.
class extra_descriptions_test : public editor_test {
protected:
  void TearDown() override {
    free_list(head);
    editor_test::TearDown();
  }
  // link is the address of the pointer to fill: &head for an empty list, otherwise the last
  // record's next. Records are appended, so their order is the order of the rows.
  extra_desc *add(const char *keywords, const char *description = nullptr) {
    extra_desc **link = &head;
    while (*link != nullptr)
      link = &(*link)->next;
    *link = new extra_desc;
    (*link)->keywords = copy_text(keywords);
    (*link)->description = copy_text(description);
    return *link;
  }
  // The keys must end with the Esc that leaves the list; only then does the call return and give
  // the new head.
  void run_list(const std::vector<int> &keys, int16_t frame = 8,
                int16_t hilite = 15) {
    press(keys);
    head = extra_description_list(head, frame, hilite);
    EXPECT_EQ(headless_keys_left(), 0);
  }
  // A record whose keywords are null appears as an empty string, so null and "" look the same in
  // the expected lists.
  std::vector<std::string> keywords() const {
    std::vector<std::string> found;
    for (const extra_desc *p = head; p != nullptr; p = p->next)
      found.push_back(text_or_empty(p->keywords));
    return found;
  }
  // next is read before its record is deleted. The pointer is passed by reference and ends as
  // null, so a test can free head midway and fill it again, and TearDown then frees only what was
  // added since. Texts go through free, records through delete.
  static void free_list(extra_desc *&list) {
    while (list != nullptr) {
      extra_desc *next = list->next;
      free(list->keywords);
      free(list->description);
      delete list;
      list = next;
    }
  }
  extra_desc *head = nullptr;
};

using words = std::vector<std::string>;

TEST_F(extra_descriptions_test, the_list_in_the_callers_colours) {
  add("sign plaque");
  add("fountain");
  struct {
    int16_t frame, hilite;
  } colours[] = {{8, 15}, {2, 10}};
  for (const auto &c : colours) {
    fresh_screen();
    leave_waiting([&] { extra_description_list(head, c.frame, c.hilite); });
    EXPECT_TRUE(window_at(21, 6, 59, 22, c.frame));
    EXPECT_EQ(headless_text_at(22, 21, 37),
              "Press 'C' to Add an Extra Description");
    EXPECT_EQ(attribute_at(22, 21), c.hilite);
    EXPECT_EQ(headless_text_at(23, 8, 12), "sign plaque ");
    EXPECT_EQ(headless_text_at(23, 9, 12), "fountain    ");
    EXPECT_EQ(bar_row(23, 8, 18), 8);
  }
}

TEST_F(extra_descriptions_test, the_editor_window) {
  add("sign", "It reads: keep out.");
  press({enter});
  leave_waiting([&] { extra_description_list(head, 2, 10); });
  EXPECT_TRUE(window_at(18, 9, 63, 16, 2));
  expect_window_line(20, 11, "~1~. Edit Keywords:", 10);
  expect_window_line(20, 12, "~2~. Edit Description", 10);
  EXPECT_EQ(headless_text_at(20, 13, 30), std::string(30, ' '));
  expect_window_line(20, 14, "~*~. Delete this Extra Desciption", 10);
  expect_value(38, 11, 62, "sign");
  // Only the keywords are shown.
  EXPECT_EQ(headless_screen_text().find("keep out"), std::string::npos);

  fresh_screen();
  press({enter, '2'});
  leave_waiting([&] { extra_description_list(head, 2, 10); });
  EXPECT_EQ(headless_text_at(2, 8, 25), " Editting Description... ");
  EXPECT_EQ(headless_text_at(1, 10, 19), "It reads: keep out.");
  EXPECT_EQ(character_at(1, 21), 205); // a long field: eleven rows
}

// 'C' appends a record and opens its editor, Esc without keywords brings the question, the answer
// removes the record, and the last Esc leaves the list. The new record stood behind "sign", so the
// head must be the same pointer.
TEST_F(extra_descriptions_test, c_then_esc_asks_and_y_removes_it) {
  add("sign");
  struct {
    int answer;
    words expected;
  } cases[] = {{'Y', {"sign"}}, {'y', {"sign"}}};
  for (const auto &c : cases) {
    fresh_screen();
    extra_desc *first = head;
    run_list({'C', esc, c.answer, esc});
    EXPECT_EQ(messages(), std::vector<std::string>{question});
    EXPECT_EQ(keywords(), c.expected);
    EXPECT_EQ(head, first);
  }
  // In an empty list the head comes back empty.
  fresh_screen();
  // With nothing in the list the new record is itself the head, so removing it has to give back
  // null and not the deleted record.
  free_list(head);
  run_list({'c', esc, 'Y', esc});
  EXPECT_EQ(head, nullptr);
}

TEST_F(extra_descriptions_test, any_other_answer_goes_back_to_the_editor) {
  for (int answer : std::vector<int>{'N', 'n', ' ', esc}) {
    fresh_screen();
    free_list(head);
    // After the answer the same editor is open again and takes '1' and "oak". The three Escs end
    // the field, the editor and the list, and since there are keywords now, no second question
    // comes.
    run_list({'C', esc, answer, '1', 'o', 'a', 'k', esc, esc, esc});
    EXPECT_EQ(messages(), std::vector<std::string>{question}) << answer;
    EXPECT_EQ(keywords(), words{"oak"}) << answer;
  }
  // Blanks count as no keywords.
  fresh_screen();
  add(" ");
  add("\t\t");
  // The list is "oak" and two blank records. The first blank one asks, is refused with 'n' and
  // deleted by '*'. The bar is back on row one, so Down and Enter reach the other, which asks
  // twice: 'N' returns to its editor, 'y' removes it.
  run_list({down, enter, esc, 'n', '*', down, enter, esc, 'N', esc, 'y', esc});
  EXPECT_EQ(messages(),
            (std::vector<std::string>{question, question, question}));
  EXPECT_EQ(keywords(), words{"oak"});
}

TEST_F(extra_descriptions_test, keywords_given_close_without_a_question) {
  add("sign");
  press({'C', '1', 'o', 'l', 'd', ' ', 't', 'r', 'e', 'e', esc, esc});
  // The script stops with the list still open, so the checks walk from the old head. That works
  // because "sign" stays first and the new record is linked behind it.
  leave_waiting([&] { head = extra_description_list(head, 8, 15); });
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(keywords(), (words{"sign", "old tree"}));
  EXPECT_EQ(headless_text_at(23, 9, 9), "old tree ");
  EXPECT_EQ(bar_row(23, 8, 18), 8); // the list runs from row 0
}

TEST_F(extra_descriptions_test, edit_and_delete) {
  add("one");
  add("two");
  add("three");
  // After the third is edited the bar is on the first row again.
  press({down, down, enter, '1', 'x', esc, esc});
  leave_waiting([&] { head = extra_description_list(head, 8, 15); });
  EXPECT_EQ(keywords(), (words{"one", "two", "xthree"}));
  EXPECT_EQ(bar_row(23, 8, 18), 8);

  fresh_screen();
  // The three Escs leave the description, the editor and the list, in that order.
  press({down, enter, '2', 'T', 'a', 'l', 'l', '.', esc, esc, esc});
  head = extra_description_list(head, 8, 15);
  EXPECT_STREQ(head->next->description, "Tall.");

  // Deleting the first makes the second the head given back.
  fresh_screen();
  extra_desc *second = head->next;
  run_list({enter, '*', esc});
  EXPECT_EQ(head, second);
  EXPECT_EQ(keywords(), (words{"two", "xthree"}));
  fresh_screen();
  // "xthree" is deleted first, which puts the bar on "two". Enter and '*' then delete that as
  // well, and the empty list still waits for its Esc.
  run_list({down, enter, '*', enter, '*', esc});
  EXPECT_EQ(head, nullptr);
  EXPECT_TRUE(messages().empty()); // '*' asks nothing
}

TEST_F(extra_descriptions_test, the_editor_alone_gives_its_result) {
  struct {
    const char *keywords;
    std::vector<int> keys;
    int16_t result;
  } cases[] = {
      {"sign", {esc}, editor_keep},
      {"sign", {'*'}, editor_delete},
      {nullptr, {esc, 'Y'}, editor_delete},
      {nullptr, {esc, 'n', '1', 'a', esc, esc}, editor_keep},
      {"sign", {'x', '!', '9', esc}, editor_keep},
  };
  for (const auto &c : cases) {
    fresh_screen();
    // The record is a local, so the editor may only report editor_delete and must not delete it:
    // unlinking and freeing are the caller's work. The texts are freed below whatever the result.
    extra_desc extra;
    extra.keywords = copy_text(c.keywords);
    press(c.keys);
    EXPECT_EQ(extra_description_editor(extra, 8, 15), c.result);
    EXPECT_EQ(headless_keys_left(), 0);
    EXPECT_TRUE(screen_is_blank());
    free(extra.keywords);
    free(extra.description);
  }
}

TEST_F(extra_descriptions_test, every_record_takes_one_row) {
  // Keywords loaded empty or with a line break still take one row each,
  // so the rows below stay on their records.
  add(nullptr);
  add("a\nb");
  add("");
  add("last");
  std::string rows;
  extra_description_rows(rows, head);
  // Null and empty keywords become one blank, and a line break inside keywords becomes a blank
  // too. Line breaks only separate rows, so four records give three of them and none at the end.
  EXPECT_EQ(rows, " \na b\n \nlast");
  run_list({down, down, down, enter, '*', esc});
  EXPECT_EQ(keywords(), (words{"", "a\nb", ""}));
}

TEST_F(extra_descriptions_test, a_long_list_is_shown_whole) {
  for (int i = 1; i <= 500; i++)
    add(("keyword" + std::to_string(i)).c_str());
  // Rows 8 to 18 show eleven records at a time, so 500 records fill 46 pages. Sixty presses go
  // past the end, and the bar must stay on the last record.
  std::vector<int> keys(60, page_down);
  press(keys);
  leave_waiting([&] { extra_description_list(head, 8, 15); });
  EXPECT_EQ(headless_text_at(23, 18, 11), "keyword500 ");
  EXPECT_EQ(bar_row(23, 8, 18), 18);
}

} // namespace
