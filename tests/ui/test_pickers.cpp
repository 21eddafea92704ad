// The pickers over the reference list files: where the bar starts, what
// each key returns, the missing-file message, flag toggles, the caps.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "area/records.h"
#include "area/tokenizer.h"
#include "tests/support/test_support.h"
#include "ui/s_menu.h"
#include "ui/util_class.h"

namespace {

const int up = extended(key_up);
const int down = extended(key_down);
const int page_down = extended(key_page_down);
const int enter = key_enter;
const int esc = key_escape;

// The row of the list on which the bar stands, or 0.
int bar_row(int column, int first_row, int last_row) {
  int found = 0;
  for (int row = first_row; row <= last_row; row++)
    if (attribute_at(column, row) == 15)
      found = found == 0 ? row : -1;
  return found;
}

class pickers_test : public folder_test {
protected:
  void SetUp() override {
    folder_test::SetUp();
    write_file("TYPES.LST", "Light~ 1\nScroll~ 2\nWand~ 3\nMinus~ -4\nEND~\n");
  }
  util_class util;
};

struct value_case {
  int16_t current;
  bool with_none;
  std::vector<int> keys;
  int16_t expected;
};

TEST_F(pickers_test, pick_value_results) {
  const value_case cases[] = {
      {2, false, {enter}, 2}, // the bar starts on the current value
      {2, false, {down, enter}, 3},
      {2, true, {down, enter}, 3},
      {1, false, {up, enter}, 1}, // no wrap
      {99, false, {enter}, 1},    // no entry: the first one
      {99, true, {enter}, 0},
      {99, false, {esc}, 99},
      {99, false, {'c'}, 99},
      {3, true, {up, up, up, enter}, 0}, // "(None)" gives 0
      {-4, false, {enter}, -4},          // values are signed
      {-4, true, {up, enter}, 3},
  };
  for (const value_case &c : cases) {
    headless_reset();
    press(c.keys);
    EXPECT_EQ(util.pick_value(c.current, "types.lst", 4, 12, c.with_none),
              c.expected)
        << "current " << c.current << " with none " << c.with_none;
    EXPECT_EQ(headless_keys_left(), 0);
  }
}

TEST_F(pickers_test, pick_value_starts_on_the_last_entry_of_a_repeated_value) {
  write_file("DUP.LST", "A~ 5\nB~ 5\nC~ 6\nEND~\n");
  press({down, enter});
  EXPECT_EQ(util.pick_value(5, "dup.lst", 4, 12, false), 6);
  leave_waiting([&] { util.pick_value(5, "DUP.LST", 4, 12, false); });
  EXPECT_EQ(bar_row(30, 8, 18), 9);
}

TEST_F(pickers_test, pick_value_window_and_restore) {
  write_file("LONG.LST", "Short~ 1\nABCDEFGHIJKLMNOPQRSTUVWXYZ0123~ 2\n"
                         "Two\nLines~ 3\nEND~\n");
  util.paint_rows("0123456789012345678901234567890123456789012345678901234567"
                  "89012345678901234567",
                  1, 25, 6);
  std::vector<screen_cell> before(80 * 25), after(80 * 25);
  headless_read_screen(before.data());
  press({esc});
  EXPECT_EQ(util.pick_value(2, "LONG.LST", 5, 13, false), 2);
  headless_read_screen(after.data());
  EXPECT_EQ(0, memcmp(before.data(), after.data(),
                      before.size() * sizeof(screen_cell)));

  leave_waiting([&] { util.pick_value(3, "LONG.LST", 5, 13, true); });
  EXPECT_EQ(character_at(28, 6), 201);
  EXPECT_EQ(attribute_at(28, 6), 5);
  EXPECT_EQ(character_at(52, 20), 188);
  EXPECT_EQ(headless_text_at(30, 8, 22), "(None)                ");
  // Names are cut to 21 characters.
  EXPECT_EQ(headless_text_at(30, 10, 22), "ABCDEFGHIJKLMNOPQRSTU ");
  // A name that lost its "~" stays on one row, so the bar is on it.
  EXPECT_EQ(headless_text_at(30, 11, 10), "Two Lines ");
  EXPECT_EQ(bar_row(30, 8, 18), 11);
  EXPECT_EQ(attribute_at(30, 9), 7);
}

TEST_F(pickers_test, pick_value_shows_at_most_eighty_entries) {
  std::string list;
  for (int i = 1; i <= 100; i++)
    list += "Entry" + std::to_string(i) + "~ " + std::to_string(i) + "\n";
  write_file("MANY.LST", list + "END~\n");
  const value_case cases[] = {
      {1,
       false,
       {page_down, page_down, page_down, page_down, page_down, page_down,
        page_down, page_down, enter},
       80},
      {1,
       true,
       {page_down, page_down, page_down, page_down, page_down, page_down,
        page_down, page_down, enter},
       79},
      {80, false, {enter}, 80},
      {80, true, {enter}, 0}, // entry 80 is past the cap with "(None)"
      {90, false, {esc}, 90},
  };
  for (const value_case &c : cases) {
    headless_reset();
    press(c.keys);
    EXPECT_EQ(util.pick_value(c.current, "MANY.LST", 4, 12, c.with_none),
              c.expected)
        << "current " << c.current << " with none " << c.with_none;
  }
  leave_waiting([&] { util.pick_value(80, "MANY.LST", 4, 12, false); });
  // The last entry on the bottom row, nothing hidden below it.
  EXPECT_EQ(headless_text_at(30, 18, 8), "Entry80 ");
  EXPECT_EQ(attribute_at(30, 18), 15);
  EXPECT_EQ(attribute_at(29, 19), 0);
}

TEST_F(pickers_test, an_empty_value_list_keeps_the_value) {
  write_file("EMPTY.LST", "END~\n");
  press({enter});
  EXPECT_EQ(util.pick_value(7, "EMPTY.LST", 4, 12, false), 7);
  press({enter});
  EXPECT_EQ(util.pick_value(7, "EMPTY.LST", 4, 12, true), 0);
}

TEST_F(pickers_test, a_missing_file_is_named_as_the_caller_spelled_it) {
  leave_waiting([&] { util.pick_value(5, "NoSuch.Lst", 4, 12, false); });
  EXPECT_EQ(headless_text_at(21, 11, 33), "   Couldn't open file: NoSuch.Lst");
  EXPECT_EQ(attribute_at(19, 8), 4); // the message box

  headless_reset();
  press({'x'});
  EXPECT_EQ(util.pick_value(5, "NoSuch.Lst", 4, 12, true), 5);
  char *name = copy_text("spec_fido");
  press({'x'});
  EXPECT_EQ(util.pick_name(name, "specfuns.lst", 4, 12), name);
  free(name);
  press({'x'});
  EXPECT_EQ(util.pick_flags(0x81u, "actions.lst", 4, 12), 0x81u);
  EXPECT_EQ(headless_keys_left(), 0);
  EXPECT_EQ(headless_row_text(11), std::string(80, ' '));
}

TEST_F(pickers_test, show_value_name_prints_the_name_or_unknown) {
  write_file("DUP.LST", "First~ 5\nSecond~ 5\nEND~\n");
  struct {
    int16_t value;
    const char *file;
    const char *shown;
  } cases[] = {
      {2, "types.lst", "Scroll         "},
      {-4, "TYPES.LST", "Minus          "},
      {7, "types.lst", "(Unknown)      "},
      {5, "dup.lst", "First          "},     // the first entry with the value
      {1, "missing.lst", "(Unknown)      "}, // and no message box
  };
  for (const auto &c : cases) {
    headless_reset();
    util.paint_rows("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 4, 4, 2);
    util.show_value_name(c.value, c.file, 10, 4, 24, 14);
    EXPECT_EQ(headless_text_at(10, 4, 16), std::string(c.shown) + "x")
        << c.value << " " << c.file;
    EXPECT_EQ(attribute_at(10, 4), 14);
    EXPECT_EQ(attribute_at(24, 4), 14);
  }
}

class pick_name_test : public pickers_test {
protected:
  void SetUp() override {
    pickers_test::SetUp();
    write_file("SPECFUNS.LST", "spec_fido~\nspec_guard~\n"
                               "spec_a_rather_long_special_function~\nEND~\n");
  }
};

TEST_F(pick_name_test, results) {
  struct {
    const char *current;
    std::vector<int> keys;
    const char *expected;
  } cases[] = {
      {nullptr, {enter}, nullptr}, // no name: the bar on "(None)"
      {nullptr, {down, enter}, "spec_fido"},
      {"spec_guard", {enter}, "spec_guard"},
      {"spec_guard", {up, enter}, "spec_fido"},
      {"spec_guard", {up, up, enter}, nullptr},
      {"SPEC_GUARD", {enter}, nullptr}, // letter case counts
      {"spec_fido",
       {down, down, enter},
       "spec_a_rather_long_special_function"}, // not cut to the window
  };
  for (const auto &c : cases) {
    headless_reset();
    press(c.keys);
    char *result = util.pick_name(c.current ? copy_text(c.current) : nullptr,
                                  "specfuns.lst", 4, 12);
    if (c.expected == nullptr)
      EXPECT_EQ(result, nullptr) << (c.current ? c.current : "(null)");
    else
      EXPECT_STREQ(result, c.expected);
    free(result);
  }
}

TEST_F(pick_name_test, escape_returns_the_old_name_itself) {
  for (int key : {esc, int('C')}) {
    char *old = copy_text("spec_guard");
    press({key});
    char *result = util.pick_name(old, "SPECFUNS.LST", 4, 12);
    EXPECT_EQ(result, old);
    EXPECT_STREQ(result, "spec_guard");
    free(result);
  }
  press({esc});
  EXPECT_EQ(util.pick_name(nullptr, "SPECFUNS.LST", 4, 12), nullptr);
}

TEST_F(pick_name_test, names_that_cannot_be_stored_as_one_word_are_left_out) {
  // Read back up to the first blank, "guard two" would become "guard"; an
  // empty name would become no name at all.
  write_file("SPECFUNS.LST", "guard_one~\nguard two~\n~\nguard\tthree~\n"
                             "guard_four~\nEND~\n");
  leave_waiting([&] { util.pick_name(nullptr, "SPECFUNS.LST", 4, 12); });
  EXPECT_EQ(headless_text_at(28, 8, 10), "(None)    ");
  EXPECT_EQ(headless_text_at(28, 9, 10), "guard_one ");
  EXPECT_EQ(headless_text_at(28, 10, 10), "guard_four");
  EXPECT_EQ(headless_text_at(28, 11, 10), std::string(10, ' '));

  // The rows map to the names shown, and a stored name with a blank has
  // no entry: the bar starts on "(None)".
  headless_reset();
  press({down, down, enter});
  char *result = util.pick_name(copy_text("guard two"), "SPECFUNS.LST", 4, 12);
  EXPECT_STREQ(result, "guard_four");
  free(result);
  // The picker takes the name over only when it returns.
  char *handed = copy_text("guard two");
  leave_waiting([&] { util.pick_name(handed, "SPECFUNS.LST", 4, 12); });
  free(handed);
  EXPECT_EQ(bar_row(28, 8, 18), 8);
}

TEST_F(pick_name_test, window) {
  char *handed = copy_text("spec_a_rather_long_special_function");
  leave_waiting([&] { util.pick_name(handed, "SPECFUNS.LST", 2, 10); });
  free(handed); // taken over only on return
  EXPECT_EQ(character_at(26, 6), 201);
  EXPECT_EQ(attribute_at(26, 6), 2);
  EXPECT_EQ(character_at(54, 20), 188);
  EXPECT_EQ(headless_text_at(28, 8, 6), "(None)");
  // Cut to 25 characters.
  EXPECT_EQ(headless_text_at(28, 11, 26), "spec_a_rather_long_specia ");
  EXPECT_EQ(bar_row(28, 8, 18), 11);
}

class pick_flags_test : public pickers_test {
protected:
  void SetUp() override {
    pickers_test::SetUp();
    write_file("FLAGS.LST", "A~ 1\nB~ 2\nC~ 4\nD~ 8\nEND~\n");
    write_file("SHARED.LST", "Both~ 3\nOne~ 1\nTwo~ 2\nEND~\n");
  }
  // The marks column of the flag picker, one character per entry.
  std::string marks(int count) {
    std::string shown;
    for (int row = 8; row < 8 + count; row++)
      shown.push_back(character_at(31, row) == check_mark ? 'v' : '.');
    return shown;
  }
};

TEST_F(pick_flags_test, toggles) {
  struct {
    const char *file;
    uint32_t flags;
    std::vector<int> keys;
    uint32_t expected;
  } cases[] = {
      {"flags.lst", 0xA, {esc}, 0xA},
      {"flags.lst", 0xA, {'c'}, 0xA},
      {"flags.lst", 0xA, {down, enter, esc}, 0x8},
      {"flags.lst", 0xA, {down, enter, enter, esc}, 0xA},
      {"flags.lst", 0, {enter, down, enter, down, enter, esc}, 0x7},
      {"flags.lst", 0x101, {enter, esc}, 0x100}, // other bits stay
      // Masks that share a bit: each Enter clears or sets the whole mask.
      {"shared.lst", 0x1, {enter, esc}, 0x0},
      {"shared.lst", 0x1, {enter, down, enter, esc}, 0x1},
      {"shared.lst", 0x0, {enter, down, down, enter, esc}, 0x1},
      {"shared.lst", 0x0, {down, enter, up, enter, esc}, 0x0},
      {"shared.lst", 0x2, {enter, esc}, 0x0},
  };
  for (const auto &c : cases) {
    headless_reset();
    press(c.keys);
    EXPECT_EQ(util.pick_flags(c.flags, c.file, 4, 12), c.expected)
        << c.file << " flags " << c.flags;
    EXPECT_EQ(headless_keys_left(), 0);
  }
}

TEST_F(pick_flags_test, marks) {
  leave_waiting([&] { util.pick_flags(0xA, "FLAGS.LST", 4, 12); });
  EXPECT_EQ(marks(4), ".v.v");
  EXPECT_EQ(attribute_at(31, 9), 10);
  EXPECT_EQ(character_at(29, 6), 201);
  EXPECT_EQ(attribute_at(29, 6), 4);
  EXPECT_EQ(headless_text_at(33, 8, 2), "A ");
  EXPECT_EQ(bar_row(33, 8, 18), 8);

  headless_reset();
  press({down, enter});
  leave_waiting([&] { util.pick_flags(0xA, "FLAGS.LST", 4, 12); });
  EXPECT_EQ(marks(4), "...v");
  EXPECT_EQ(bar_row(33, 8, 18), 9); // the bar stays where Enter was

  // After toggling "Both" off, "One" still shows its mark though F lost
  // its bit; toggling "One" then sets the bit and removes the mark.
  headless_reset();
  press({enter});
  leave_waiting([&] { util.pick_flags(0x1, "SHARED.LST", 4, 12); });
  EXPECT_EQ(marks(3), ".v.");
  headless_reset();
  press({enter, down, enter});
  leave_waiting([&] { util.pick_flags(0x1, "SHARED.LST", 4, 12); });
  EXPECT_EQ(marks(3), "...");
}

TEST_F(pick_flags_test, joined_values_and_long_names) {
  write_file("PAIR.LST", "Pair~ 1|2\nA name far too long for it~ 4\nEND~\n");
  press({enter, esc});
  EXPECT_EQ(util.pick_flags(0, "PAIR.LST", 4, 12), 3u);
  press({enter, esc});
  EXPECT_EQ(util.pick_flags(1, "PAIR.LST", 4, 12), 0u);
  leave_waiting([&] { util.pick_flags(0, "PAIR.LST", 4, 12); });
  EXPECT_EQ(headless_text_at(33, 9, 19), "A name far too lon ");
}

TEST_F(pick_flags_test, at_most_thirty_two_entries) {
  std::string list;
  for (int i = 0; i < 40; i++)
    list += "Bit" + std::to_string(i) + "~ " + std::to_string(1u << (i % 32)) +
            "\n";
  write_file("WIDE.LST", list + "END~\n");
  press({page_down, page_down, page_down, page_down, enter, esc});
  EXPECT_EQ(util.pick_flags(0, "WIDE.LST", 4, 12), 0x80000000u);
  press({page_down, page_down, page_down, page_down});
  leave_waiting([&] { util.pick_flags(0, "WIDE.LST", 4, 12); });
  EXPECT_EQ(headless_text_at(33, 18, 6), "Bit31 ");
  EXPECT_EQ(attribute_at(30, 19), 0); // nothing hidden below
}

TEST_F(pick_flags_test, an_empty_flag_list_ends_at_enter) {
  write_file("NONE.LST", "END~\n");
  press({enter});
  EXPECT_EQ(util.pick_flags(0x5, "NONE.LST", 4, 12), 0x5u);
}

// A list file broken while the program runs, or a pipe or folder put in
// its place, leaves the field alone: a message box, and the screen goes on.
TEST_F(pickers_test, a_broken_list_file_is_reported_and_changes_nothing) {
  write_file("BAD.LST", "A~ 1\nB~ x\nEND~\n");
  write_file("OPEN.LST", "spec_a~\nspec_b\n");
  current_line = 100;     // the area reader's count is left alone
  char *handed = nullptr; // the caller's until pick_name returns
  struct {
    std::function<void()> pick;
    const char *line1, *line2;
  } cases[] = {
      {[&] { EXPECT_EQ(util.pick_value(7, "bad.lst", 4, 12, false), 7); },
       "   File 'bad.lst'", "   is Broken(Line #2)."},
      {[&] { EXPECT_EQ(util.pick_flags(0x3, "bad.lst", 4, 12), 0x3u); },
       "   File 'bad.lst'", "   is Broken(Line #2)."},
      {[&] {
         handed = copy_text("spec_keep");
         char *kept = util.pick_name(handed, "open.lst", 4, 12);
         handed = nullptr;
         EXPECT_STREQ(kept, "spec_keep");
         free(kept);
       },
       "   File 'open.lst'", "   is Broken(Line #3)."},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.line1);
    headless_reset();
    leave_waiting([&] { c.pick(); });
    free(handed);
    handed = nullptr;
    EXPECT_EQ(headless_text_at(21, 11, 20),
              std::string(c.line1) + std::string(20 - strlen(c.line1), ' '));
    EXPECT_EQ(headless_text_at(21, 12, 22), c.line2);
    press({' '});
    c.pick();
    EXPECT_EQ(headless_keys_left(), 0);
  }
  EXPECT_EQ(current_line, 100);
  util.show_value_name(2, "bad.lst", 10, 3, 30, 15);
  EXPECT_EQ(headless_text_at(10, 3, 10), "(Unknown) ");
  current_line = 1;
}

TEST_F(pickers_test, a_pipe_or_folder_as_list_file_is_no_file) {
  ASSERT_EQ(mkfifo("PIPE.LST", 0644), 0);
  ASSERT_EQ(mkdir("DIR.LST", 0755), 0);
  for (const char *name : {"PIPE.LST", "DIR.LST"}) {
    SCOPED_TRACE(name);
    headless_reset();
    press({' '});
    EXPECT_EQ(util.pick_value(4, name, 4, 12, false), 4); // no wait
    EXPECT_EQ(headless_keys_left(), 0);
    util.show_value_name(4, name, 10, 3, 30, 15);
    EXPECT_EQ(headless_text_at(10, 3, 9), "(Unknown)");
  }
}

} // namespace
