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
  return console_cell(column, row).attribute;
}
inline int character_at(int column, int row) {
  return console_cell(column, row).character;
}

// Scripts keys: ordinary codes as they are, extended keys as
// extended(key_down) and so on.
inline int extended(int scan_code) {
  return 0x100 | scan_code;
}
void press(std::initializer_list<int> keys);
void press(const std::vector<int> &keys);

// Runs a screen until it asks for a key the script does not have, and
// leaves it showing for the assertions. Its windows are never destroyed,
// so the leak checker looks away while they are made.
void leave_waiting(const std::function<void()> &run);

// The shared folder with the corpus and lists, or "" when it is absent.
std::string shared_folder();

#endif
