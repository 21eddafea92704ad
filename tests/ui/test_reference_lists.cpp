// The start-up check of the reference list files: its report on standard
// output, its pauses, and the numbers that end the program.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "area/tokenizer.h"
#include "shell/startup.h"
#include "tests/support/test_support.h"
#include "ui/reference_lists.h"

namespace {

const char *const startup_order[] = {
    "ACTIONS.LST", "AFFECTS.LST",  "APPLIES.LST",  "DOORS.LST",  "DAMTYPES.LST",
    "ITYPES.LST",  "LIQTYPES.LST", "OBJFLAGS.LST", "RFLAGS.LST", "SECTORS.LST",
    "WEARLOC.LST", "WEARFLAG.LST", "SPECFUNS.LST", "SPELLS.LST",
};

class reference_list_test : public folder_test {
protected:
  void TearDown() override {
    list_check_mode = -1;
    current_line = 1;
    folder_test::TearDown();
  }
  // The check's report on standard output.
  std::string check(const char *name, int16_t mode) {
    list_check_mode = mode;
    testing::internal::CaptureStdout();
    check_list_file(name);
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(reference_list_test,
       the_demo_lists_print_fourteen_lines_and_nothing_else) {
  copy_demo_lists();
  testing::internal::CaptureStdout();
  check_reference_lists();
  std::string report = testing::internal::GetCapturedStdout();
  std::string expected;
  for (const char *name : startup_order)
    expected += std::string("Checking file: ") + name + "\n";
  EXPECT_EQ(report, expected);
  EXPECT_EQ(headless_seconds_waited(), 0);
  EXPECT_EQ(list_check_mode, -1);
  // Plain standard output: nothing went to the screen.
  EXPECT_EQ(headless_transcript(), "");
  EXPECT_FALSE(headless_started());
}

TEST_F(reference_list_test, missing_files_cost_a_line_and_two_seconds_each) {
  std::string report = check("DOORS.LST", 0);
  EXPECT_EQ(report, "Checking file: DOORS.LST\n Could not open file.\n");
  EXPECT_EQ(headless_seconds_waited(), 2);

  // The whole start-up in an empty folder goes on to the end.
  headless_reset();
  testing::internal::CaptureStdout();
  check_reference_lists();
  report = testing::internal::GetCapturedStdout();
  std::string expected;
  for (const char *name : startup_order)
    expected +=
        std::string("Checking file: ") + name + "\n Could not open file.\n";
  EXPECT_EQ(report, expected);
  EXPECT_EQ(headless_seconds_waited(), 28);
  EXPECT_EQ(list_check_mode, -1);
}

TEST_F(reference_list_test, names_are_found_whatever_their_letter_case) {
  write_file("doors.lst", "No Door~ 0\nDoor~ 1\nEND~\n");
  EXPECT_EQ(check("DOORS.LST", 0), "Checking file: DOORS.LST\n");
  EXPECT_EQ(headless_seconds_waited(), 0);
}

struct newline_case {
  const char *content;
  int16_t mode;
  const char *messages; // after the "Checking file:" line
  int seconds;
};

TEST_F(reference_list_test, a_pipe_or_folder_is_no_list_file_and_no_wait) {
  ASSERT_EQ(mkfifo("DOORS.LST", 0644), 0);
  ASSERT_EQ(mkdir("ITYPES.LST", 0755), 0);
  EXPECT_EQ(check("DOORS.LST", 0),
            "Checking file: DOORS.LST\n Could not open file.\n");
  EXPECT_EQ(check("ITYPES.LST", 0),
            "Checking file: ITYPES.LST\n Could not open file.\n");
}

TEST_F(reference_list_test, one_file_pauses_ten_seconds_at_most) {
  std::string names;
  for (int i = 0; i < 8; i++)
    names += "Broken\nName~ 1\n";
  write_file("RFLAGS.LST", names + "END~\n");
  std::string report = check("RFLAGS.LST", 0);
  size_t lines = 0;
  for (size_t at = report.find("Newline detected"); at != std::string::npos;
       at = report.find("Newline detected", at + 1))
    lines++;
  EXPECT_EQ(lines, 8u); // every one is still reported
  EXPECT_EQ(headless_seconds_waited(), 10);
  // Each file has its own ten seconds.
  headless_reset();
  check("RFLAGS.LST", 0);
  EXPECT_EQ(headless_seconds_waited(), 10);
}

TEST_F(reference_list_test, line_breaks_inside_names_are_reported) {
  const newline_case cases[] = {
      // The "~" missing on line 2 joins it to line 3.
      {"One~ 1\nTwo\nThree~ 2\nEND~\n", 0,
       " Newline detected(line 2): Missing '~'?\n", 2},
      {"Two\nThree~ 2\nEND~\n", 0, " Newline detected(line 1): Missing '~'?\n",
       2},
      // Two breaks in one name: two lines with the same number.
      {"One~ 1\nTwo\nThree\nFour~ 2\nEND~\n", 0,
       " Newline detected(line 3): Missing '~'?\n"
       " Newline detected(line 3): Missing '~'?\n",
       4},
      // The check goes on after a report.
      {"A\nB~ 1\nC~ 2\nD\nE~ 4\nEND~\n", 0,
       " Newline detected(line 1): Missing '~'?\n"
       " Newline detected(line 4): Missing '~'?\n",
       4},
      {"spec_a\nspec_b~\nEND~\n", 1,
       " Newline detected(line 1): Missing '~'?\n", 2},
      {"S Armor~ 1\nN Blind\nness~ 4\nX\n", 2,
       " Newline detected(line 2): Missing '~'?\n", 2},
      // "end" in small letters is an ordinary entry: the check reads on.
      {"end~ 1\nTwo\nThree~ 2\nEND~\n", 0,
       " Newline detected(line 2): Missing '~'?\n", 2},
      // Lists that pass.
      {"END~\n", 1, "", 0},
      {"spec_a~\nspec_b~\nEND~\n", 1, "", 0}, // names only, no numbers
      {"Pair~ 1|2\nEND~\n", 0, "", 0},
      {"X\n", 2, "", 0},                           // a spell list that is empty
      {"S Armor~ 1\nX\nS Broken~ -5\n", 2, "", 0}, // nothing after "X"
      {"Q Odd~ 3\nN Left~ 4\nX\n", 2, "", 0},
      // CR LF line ends read like LF ones.
      {"One~ 1\r\nTwo\r\nThree~ 2\r\nEND~\r\n", 0,
       " Newline detected(line 2): Missing '~'?\n", 2},
  };
  for (const newline_case &c : cases) {
    headless_reset();
    write_file("TEST.LST", c.content);
    current_line = 77; // each file counts from 0 again
    EXPECT_EQ(check("TEST.LST", c.mode),
              std::string("Checking file: TEST.LST\n") + c.messages)
        << c.content;
    EXPECT_EQ(headless_seconds_waited(), c.seconds) << c.content;
  }
}

using reference_list_death_test = reference_list_test;

struct fatal_case {
  const char *content;
  int16_t mode;
  const char *report; // a regular expression over the output
};

TEST_F(reference_list_death_test, unreadable_numbers_end_the_program) {
  const fatal_case cases[] = {
      {"Good~ 1\nBad~ -2\nEND~\n", 0,
       "^Checking file: TEST\\.LST\nFlag Value Expected\nLine #1\n\n"},
      // The check reads value lists and spells as flag values too.
      {"S Armor~ 1\nN Minus~ -4\nX\n", 2,
       "^Checking file: TEST\\.LST\nFlag Value Expected\nLine #1\n\n"},
      {"Name~\nOther~ 2\nEND~\n", 0,
       "^Checking file: TEST\\.LST\nFlag Value Expected\nLine #1\n\n"},
      // The report of a name line stays above the error.
      {"A\nB~ 1\nC~ x\nEND~\n", 0,
       "^Checking file: TEST\\.LST\n Newline detected\\(line 1\\): Missing "
       "'~'\\?\nFlag Value Expected\nLine #2\n\n"},
      // A list without its end marker ends inside a text.
      {"One~ 1\nTwo~ 2", 0,
       "^Checking file: TEST\\.LST\nEnd of File in Text\\('~' "
       "Expected\\)\nLine #1\n\n"},
      {"S Armor~ 1\n", 2,
       "^Checking file: TEST\\.LST\nEnd of File in Text\\('~' "
       "Expected\\)\nLine #1\n\n"},
      {"spec_a~\nspec_b", 1,
       "^Checking file: TEST\\.LST\nEnd of File in Text\\('~' "
       "Expected\\)\nLine #1\n\n"},
      // A special function list read as a value list.
      {"spec_a~\nspec_b~\nEND~\n", 0,
       "^Checking file: TEST\\.LST\nFlag Value Expected\nLine #1\n\n"},
  };
  for (const fatal_case &c : cases) {
    write_file("TEST.LST", c.content);
    list_check_mode = c.mode;
    EXPECT_EXIT(
        {
          dup2(2, 1);
          check_list_file("TEST.LST");
        },
        testing::ExitedWithCode(1), c.report)
        << c.content;
  }
}

TEST_F(reference_list_death_test, the_screen_is_left_alone_during_the_check) {
  write_file("TEST.LST", "Bad~ -1\nEND~\n");
  console_goto(1, 1);
  console_print("kept on screen");
  list_check_mode = 0;
  // The child reports what the screen shows after the error.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        atexit([] {
          fprintf(stderr, "[%s]", headless_row_text(1).substr(0, 14).c_str());
        });
        check_list_file("TEST.LST");
      },
      testing::ExitedWithCode(1),
      "Flag Value Expected\nLine #0\n\n\\[kept on screen\\]");
}

} // namespace
