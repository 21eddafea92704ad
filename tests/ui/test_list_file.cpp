// Where a list file is taken from: the folder's own file always wins, the
// installed default stands in for a missing one.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "area/tokenizer.h"
#include "shell/startup.h"
#include "tests/support/test_support.h"
#include "ui/list_file.h"
#include "ui/reference_lists.h"
#include "ui/util_class.h"

namespace {

// Each test works in its own folder, beside a "defaults" folder holding a flags and a sectors list
// but no doors list. That gives three cases: a file of the folder's own, only a default, and
// neither. The tests look up value 1 and read the name back from the screen, or open or check a
// list by its file name.
class list_file_test : public folder_test {
protected:
  void SetUp() override {
    folder_test::SetUp();
    ASSERT_EQ(mkdir("defaults", 0755), 0);
    write_file("defaults/RFLAGS.LST", "Default Dark~ 1\nEND~\n");
    write_file("defaults/SECTORS.LST", "Default City~ 1\nEND~\n");
    set_default_list_folder(folder + "/defaults");
  }
  void TearDown() override {
    // These settings outlive a test, so they are put back before the next one runs.
    set_default_list_folder("");
    list_check_mode = -1;
    current_line = 1;
    folder_test::TearDown();
  }
  util_class util;
  // Returns all 30 cells of the field, padding included. That is why the expected names carry
  // blanks: "Own Dark" has 8 letters and needs 22 more.
  std::string name_of(const char *file) {
    util.show_value_name(1, file, 1, 1, 30, 7);
    return headless_text_at(1, 1, 30);
  }
};

TEST_F(list_file_test, the_folder_first_then_the_default_then_none) {
  // Written in small letters but asked for in capitals: the case of a file name does not matter,
  // in either folder.
  write_file("rflags.lst", "Own Dark~ 1\nEND~\n");
  EXPECT_EQ(name_of("RFLAGS.LST"), "Own Dark" + std::string(22, ' '));
  EXPECT_EQ(name_of("sectors.lst"), "Default City" + std::string(18, ' '));
  EXPECT_EQ(name_of("DOORS.LST"), "(Unknown)" + std::string(21, ' '));
  bool from_default = false;
  FILE *stream = open_list_file("Sectors.Lst", &from_default);
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(from_default);
  fclose(stream);
  stream = open_list_file("RFLAGS.LST", &from_default);
  ASSERT_NE(stream, nullptr);
  EXPECT_FALSE(from_default);
  fclose(stream);
}

TEST_F(list_file_test, a_broken_file_of_the_folder_is_not_replaced) {
  // The default also names value 1, so "(Unknown)" shows that it did not step in for the
  // unreadable file.
  write_file("RFLAGS.LST", "Own Dark~ x\nEND~\n");
  EXPECT_EQ(name_of("RFLAGS.LST"), "(Unknown)" + std::string(21, ' '));
  press({' '});
  EXPECT_EQ(util.pick_value(3, "RFLAGS.LST", 2, 10, false), 3);
  EXPECT_EQ(headless_keys_left(), 0);
}

TEST_F(list_file_test, the_check_marks_defaults_and_does_not_wait_for_them) {
  write_file("RFLAGS.LST", "Own Dark~ 1\nEND~\n");
  list_check_mode = 0;
  testing::internal::CaptureStdout();
  check_list_file("RFLAGS.LST");
  check_list_file("SECTORS.LST");
  check_list_file("DOORS.LST");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Checking file: RFLAGS.LST\n"
            "Checking file: SECTORS.LST  (default)\n"
            "Checking file: DOORS.LST\n Could not open file.\n");
  EXPECT_EQ(headless_seconds_waited(), 2); // the missing one only
}

TEST_F(list_file_test, the_installed_folder_of_a_build_tree_is_its_demo) {
  // The tests run from the build tree, whose program finds ../demo.
  std::string found = installed_list_folder();
  // With an empty folder name the path below would point at the root of the file system.
  ASSERT_FALSE(found.empty());
  struct stat info;
  EXPECT_EQ(stat((found + "/SPELLS.LST").c_str(), &info), 0) << found;
}

} // namespace
