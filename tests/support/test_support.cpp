#include "tests/support/test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "console/files.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

void folder_test::SetUp() {
  char cwd[4096];
  previous_folder = getcwd(cwd, sizeof cwd) != nullptr ? cwd : ".";
  char pattern[] = "/tmp/areaforge-test-XXXXXX";
  char *made = mkdtemp(pattern);
  ASSERT_NE(made, nullptr);
  folder = made;
  ASSERT_EQ(chdir(folder.c_str()), 0);
  headless_reset();
  files_clear_failures();
}

void folder_test::TearDown() {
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

std::string shared_folder() {
  struct stat info;
  if (stat(AREAFORGE_SHARED_DIR "/corpus", &info) == 0)
    return AREAFORGE_SHARED_DIR;
  return "";
}

void press(std::initializer_list<int> keys) {
  press(std::vector<int>(keys));
}

void press(const std::vector<int> &keys) {
  for (int key : keys) {
    if (key & 0x100)
      headless_extended_key(key & 0xff);
    else
      headless_key(key);
  }
}

void leave_waiting(const std::function<void()> &run) {
#ifdef __SANITIZE_ADDRESS__
  __lsan_disable();
#endif
  try {
    run();
    ADD_FAILURE() << "the screen did not wait for a key";
  } catch (const headless_script_exhausted &) {
  }
#ifdef __SANITIZE_ADDRESS__
  __lsan_enable();
#endif
}
