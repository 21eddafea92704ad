// The help entry editor: its window, the three fields landing in the
// entry, the keywords the server cannot keep, the delete question and the
// drop question of a new entry.
#include <algorithm>
#include <string>
#include <vector>

#include "area/texts.h"
#include "editors/editor_screen.h"
#include "editors/help_editor.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/help_entries.h"
#include "tests/editors/window_checks.h"

namespace {

const int end = extended(key_end);
const int enter = key_enter;
const int esc = key_escape;

const std::string refused =
    "\n   Keywords May not be Empty\n   or Start with $.";
const std::string delete_question = "\n      Delete this Help Entry(Y/N)?";
const std::string drop_question = "\n   Drop this Help Entry(Y/N)?";

using texts = std::vector<std::string>;

class help_editor_test : public editor_test {
protected:
  int16_t run(help_class &help, const std::vector<int> &keys,
              bool is_new = false) {
    press(keys);
    int16_t result = help_editor(help, is_new);
    EXPECT_EQ(headless_keys_left(), 0);
    return result;
  }
};

TEST_F(help_editor_test, the_window_shows_level_and_keywords) {
  add_help(-1, "GREETING 'A LONG ONE'\nSECOND", "Welcome, traveller.");
  leave_waiting([&] { help_editor(*help_list, false); });
  expect_frame(11, 8, 70, 16, 5);
  expect_marked(13, 10, "~1~. Level:", '7', 'd');
  expect_marked(13, 11, "~2~. Keywords:", '7', 'd');
  expect_marked(13, 12, "~3~. Edit Text", '7', 'd');
  expect_shown(13, 13, 69, "", '7');
  expect_marked(13, 14, "~*~. Delete this Help Entry", '7', 'd');
  expect_value(23, 10, 30, "-1");
  // A line break of the keywords shows as a blank; the text is not shown.
  expect_value(26, 11, 68, "GREETING 'A LONG ONE' SECOND");
  EXPECT_EQ(headless_screen_text().find("Welcome"), std::string::npos);
  // Only looked at, the keywords keep their line break.
  fresh_screen();
  EXPECT_EQ(run(*help_list, {'2', esc, esc}), editor_keep);
  EXPECT_STREQ(help_list->keywords, "GREETING 'A LONG ONE'\nSECOND");

  // Keywords longer than the window stop at its frame.
  fresh_screen();
  std::string keywords;
  for (int i = 0; keywords.size() < 110; i++)
    keywords += "WORD" + std::to_string(i) + " ";
  replace_text(help_list->keywords, keywords.c_str());
  leave_waiting([&] { help_editor(*help_list, false); });
  expect_value(26, 11, 68, keywords.substr(0, 43));
  EXPECT_EQ(character_at(70, 11), 186);
}

TEST_F(help_editor_test, edits_land_in_the_entry) {
  struct {
    const char *name;
    std::vector<int> keys;
    int16_t level;
    const char *keywords, *text;
  } cases[] = {
      {"a level", {'1', '4', '2', enter, esc}, 42, "OLD", "old text"},
      {"a level below 0", {'1', '-', '5', enter, esc}, -5, "OLD", "old text"},
      {"a level kept to int16",
       {'1', '9', '9', '9', '9', '9', '9', enter, esc},
       32767,
       "OLD",
       "old text"},
      {"Enter keeps the level", {'1', enter, esc}, 7, "OLD", "old text"},
      {"keywords",
       {'2', end, ' ', 'N', 'E', 'W', esc, esc},
       7,
       "OLD NEW",
       "old text"},
      // The server would keep a line break inside a keyword.
      {"a line break of the keywords is a blank",
       {'2', end, enter, 'N', esc, esc},
       7,
       "OLD N",
       "old text"},
      {"the text",
       {'3', end, enter, 'm', 'o', 'r', 'e', esc, esc},
       7,
       "OLD",
       "old text\nmore"},
  };
  for (const auto &c : cases) {
    fresh_screen();
    help_class *help = add_help(7, "OLD", "old text");
    EXPECT_EQ(run(*help, c.keys), editor_keep) << c.name;
    EXPECT_EQ(help->level, c.level) << c.name;
    EXPECT_STREQ(help->keywords, c.keywords) << c.name;
    EXPECT_STREQ(help->text, c.text) << c.name;
    EXPECT_TRUE(messages().empty()) << c.name;
    delete help;
  }
}

TEST_F(help_editor_test, the_text_editors_take_three_and_two_hundred_lines) {
  help_class *help = add_help(0, "OLD");
  // Keywords: a third line is the last.
  press({'2', end, enter, 'a', enter, 'b', enter, 'c'});
  leave_waiting([&] { help_editor(*help, false); });
  EXPECT_EQ(headless_text_at(2, 8, 21), " Editting Keywords...");
  EXPECT_EQ(headless_text_at(1, 12, 3), "bc ");
  EXPECT_EQ(character_at(1, 13), 205); // three rows of text

  fresh_screen();
  std::vector<int> keys = {'3'};
  for (int i = 0; i < 205; i++)
    keys.insert(keys.end(), {'x', enter});
  keys.insert(keys.end(), {esc, esc});
  EXPECT_EQ(run(*help, keys), editor_keep);
  std::string text = help->text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 199);
  // The rest went on the last line.
  EXPECT_EQ(text.substr(text.size() - 7), "\nxxxxxx");
}

TEST_F(help_editor_test, keywords_the_server_cannot_keep_are_refused) {
  const char *cases[] = {nullptr, "", "   ", "$", "$ EXTRA", "  $X", "\n$"};
  for (const char *keywords : cases) {
    for (bool is_new : {false, true}) {
      if (is_new && blank_text(keywords))
        continue; // a new entry without keywords is asked about instead
      std::string name = keywords == nullptr ? "null" : keywords;
      fresh_screen();
      help_class *help = add_help(0, keywords, "kept");
      // Refused, and still in the editor: '*' and Y delete.
      EXPECT_EQ(run(*help, {esc, ' ', '*', 'y'}, is_new), editor_delete)
          << name;
      EXPECT_EQ(messages(), (texts{refused, delete_question})) << name;
      delete help;
    }
  }
  // Put right, the entry may be left.
  fresh_screen();
  help_class *help = add_help(0, "$X");
  EXPECT_EQ(run(*help, {esc, ' ', '2', extended(key_delete), esc, esc}),
            editor_keep);
  EXPECT_STREQ(help->keywords, "X");
  EXPECT_EQ(messages(), texts{refused});

  EXPECT_FALSE(help_keywords_refused("A$"));
  EXPECT_FALSE(help_keywords_refused(" 'A $'"));
}

TEST_F(help_editor_test, star_asks_before_the_delete) {
  struct {
    std::vector<int> keys;
    int16_t result;
  } cases[] = {
      {{'*', 'Y'}, editor_delete},    {{'*', 'y'}, editor_delete},
      {{'*', 'N', esc}, editor_keep}, {{'*', 'n', esc}, editor_keep},
      {{'*', ' ', esc}, editor_keep},
  };
  for (const auto &c : cases) {
    fresh_screen();
    help_class *help = add_help(0, "ENTRY");
    EXPECT_EQ(run(*help, c.keys), c.result) << c.keys[1];
    EXPECT_EQ(messages(), texts{delete_question}) << c.keys[1];
    EXPECT_TRUE(screen_is_blank()) << c.keys[1]; // the window is gone
    delete help;
  }
}

TEST_F(help_editor_test, a_new_entry_without_keywords_may_be_dropped) {
  struct {
    std::vector<int> keys;
    int16_t result;
    const char *keywords;
  } cases[] = {
      {{esc, 'Y'}, editor_delete, ""},
      {{esc, 'y'}, editor_delete, ""},
      // Any other answer goes on in the editor.
      {{esc, 'N', '2', 'A', esc, esc}, editor_keep, "A"},
      {{esc, ' ', '2', 'A', esc, esc}, editor_keep, "A"},
      // Keywords typed and taken back again: still nothing to keep.
      {{'2', 'A', key_backspace, esc, esc, 'y'}, editor_delete, ""},
  };
  for (const auto &c : cases) {
    fresh_screen();
    help_class *help = add_help(0, nullptr);
    EXPECT_EQ(run(*help, c.keys, true), c.result);
    EXPECT_EQ(messages(), texts{drop_question});
    EXPECT_STREQ(text_or_empty(help->keywords), c.keywords);
    delete help;
  }
  // An entry read from the file is never dropped that way.
  fresh_screen();
  help_class *help = add_help(0, "");
  EXPECT_EQ(run(*help, {esc, ' ', '*', 'Y'}), editor_delete);
  EXPECT_EQ(messages(), (texts{refused, delete_question}));
}

} // namespace
