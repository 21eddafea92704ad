// Shared by the tests: a fresh headless screen and a scratch folder.
#ifndef AREAFORGE_TEST_SUPPORT_H
#define AREAFORGE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"

// Runs each test in a new empty folder (removed afterwards) on a fresh
// headless screen.
class folder_test : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a file of the test folder.
  void write_file(const std::string &name, const std::string &content);
  std::string read_file(const std::string &name);
  // Copies the fourteen reference list files of the demo world here.
  void copy_demo_lists();
  std::string folder;

private:
  std::string previous_folder;
};

// The attribute and character of a cell, for compact assertions.
inline int attribute_at(int column, int row) {
  return headless_cell(column, row).attribute;
}
inline int character_at(int column, int row) {
  return headless_cell(column, row).character;
}

// Scripts keys: ordinary codes as they are, extended keys as
// extended(key_down) and so on.
inline int extended(int scan_code) {
  return 0x100 | scan_code;
}
void press(std::initializer_list<int> keys);
void press(const std::vector<int> &keys);
// Scripts keys from a text: bytes as they are, and "{up}", "{down}",
// "{left}", "{right}", "{home}", "{end}", "{pgup}", "{pgdn}", "{del}" for
// the extended keys.
void press_script(const std::string &script);

// The attributes of a row segment as hex digits, for one-line checks of
// colour.
std::string colours_at(int column, int row, int length);

// A label of a full-screen editor: cyan, the character after each "~" in
// light cyan, cyan blanks up to its last column and no further.
void expect_label(int column, int row, int right, const std::string &marked);
// A value: the text in white over exactly its columns, white blanks after
// the text up to its last column and no further.
void expect_value(int left, int row, int right, const std::string &text);

// Runs a screen until it asks for a key the script does not have, and
// leaves it showing for the assertions: its windows are destroyed as the
// exception unwinds, and the cell readers give the screen kept when the
// script ran out.
void leave_waiting(const std::function<void()> &run);

// Copies the small world of three area files and its area.lst
// (tests/area/world) into the current folder.
void copy_world_fixture();

// The shared folder with the corpus and lists, or "" when it is absent.
std::string shared_folder();

#endif
