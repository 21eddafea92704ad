/*
 * Gives a test an empty working folder and a fresh headless console, and turns keys and screen
 * cells into short checks. Both forms of press and press_script feed the same headless key script,
 * so keys are queued before the code under test runs. The expect_ functions read the cells back
 * afterwards. Relative names and the two copy functions work on the current folder, so SetUp must
 * have changed into the scratch folder first.
 */
#include "tests/support/test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "console/files.h"

void folder_test::SetUp() {
  char cwd[4096];
  previous_folder = getcwd(cwd, sizeof cwd) != nullptr ? cwd : ".";
  char pattern[] = "/tmp/areaforge-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the pattern is a writable array and not a
  // pointer to a literal.
  char *made = mkdtemp(pattern);
  ASSERT_NE(made, nullptr);
  folder = made;
  ASSERT_EQ(chdir(folder.c_str()), 0);
  headless_reset();
  files_clear_failures();
}

void folder_test::TearDown() {
  // The process has to leave the folder before it is removed. If it cannot go back, nothing is
  // deleted.
  if (chdir(previous_folder.c_str()) != 0)
    return;
  std::string command = "rm -rf '" + folder + "'";
  if (system(command.c_str()) != 0)
    ADD_FAILURE() << "could not remove " << folder;
}

void folder_test::write_file(const std::string &name,
                             const std::string &content) {
  std::ofstream out(name, std::ios::binary);
  out << content;
}

std::string folder_test::read_file(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void folder_test::copy_demo_lists() {
  std::string command = "cp " AREAFORGE_SOURCE_DIR "/demo/*.LST .";
  ASSERT_EQ(system(command.c_str()), 0);
}

void copy_world_fixture() {
  std::string command = "cp " AREAFORGE_SOURCE_DIR "/tests/area/world/* .";
  ASSERT_EQ(system(command.c_str()), 0);
}

std::string shared_folder() {
  struct stat info;
  // The corpus subfolder is what is looked for, but its parent is returned; callers add "/corpus/"
  // themselves.
  if (stat(AREAFORGE_SHARED_DIR "/corpus", &info) == 0)
    return AREAFORGE_SHARED_DIR;
  return "";
}

void press(std::initializer_list<int> keys) {
  press(std::vector<int>(keys));
}

void press(const std::vector<int> &keys) {
  for (int key : keys) {
    // Bit 0x100 marks an extended key: extended(59) is 0x13b, and its low byte gives scan code 59
    // back.
    if (key & 0x100)
      headless_extended_key(key & 0xff);
    else
      headless_key(key);
  }
}

void press_script(const std::string &script) {
  static const struct {
    const char *name;
    int scan;
  } named[] = {{"{up}", key_up},        {"{down}", key_down},
               {"{left}", key_left},    {"{right}", key_right},
               {"{home}", key_home},    {"{end}", key_end},
               {"{pgup}", key_page_up}, {"{pgdn}", key_page_down},
               {"{del}", key_delete}};
  for (size_t i = 0; i < script.size();) {
    bool matched = false;
    for (const auto &key : named) {
      size_t length = strlen(key.name);
      if (script.compare(i, length, key.name) == 0) {
        headless_extended_key(key.scan);
        i += length;
        matched = true;
        break;
      }
    }
    // A "{" that starts none of the names is sent as an ordinary byte. The cast keeps bytes from
    // 0x80 up positive: "\x82" arrives as 130.
    if (!matched)
      headless_key(static_cast<unsigned char>(script[i++]));
  }
}

std::string colours_at(int column, int row, int length) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < length; i++)
    text.push_back(digits[attribute_at(column + i, row) & 15]);
  return text;
}

namespace {

// A field ends at its last column: the cell after it is no blank in the
// field's colour (the next field or the background may follow at once).
void expect_end(int right, int row, int colour, const std::string &what) {
  if (right >= screen_columns)
    return;
  bool runs_on = character_at(right + 1, row) == ' ' &&
                 (attribute_at(right + 1, row) & 15) == colour;
  EXPECT_FALSE(runs_on) << what << " runs on past column " << right
                        << " of row " << row;
}

} // namespace

void expect_label(int column, int row, int right, const std::string &marked) {
  std::string text, colours;
  for (size_t i = 0; i < marked.size(); i++) {
    // A "~" at the very end marks nothing and counts as text.
    bool hot = marked[i] == '~' && i + 1 < marked.size();
    if (hot)
      i++;
    text.push_back(marked[i]);
    colours.push_back(hot ? 'b' : '3');
  }
  int width = right - column + 1;
  text.resize(static_cast<size_t>(width), ' ');
  colours.resize(static_cast<size_t>(width), '3');
  EXPECT_EQ(headless_text_at(column, row, width), text) << marked;
  EXPECT_EQ(colours_at(column, row, width), colours) << marked;
  expect_end(right, row, 3, marked);
}

void expect_value(int left, int row, int right, const std::string &text) {
  int width = right - left + 1;
  // Adding a full width of blanks before the cut serves short and long texts alike: a text wider
  // than the field is compared by its first columns.
  std::string shown = text + std::string(static_cast<size_t>(width), ' ');
  EXPECT_EQ(headless_text_at(left, row, width), shown.substr(0, width))
      << row << ":" << left;
  EXPECT_EQ(colours_at(left, row, width), std::string(width, 'f'))
      << row << ":" << left;
  expect_end(right, row, 15, text);
}

void leave_waiting(const std::function<void()> &run) {
  // A screen kept from an earlier run would otherwise answer the cell readers.
  headless_drop_kept_screen();
  try {
    run();
    ADD_FAILURE() << "the screen did not wait for a key";
  } catch (const headless_script_exhausted &) {
  }
}
