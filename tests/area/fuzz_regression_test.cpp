// Inputs the fuzzer found that broke the read-back property, and the demo
// area: each must now read, write and read back (and write the same bytes
// again when its vnums are unique).
#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/read_back.h"
#include "tests/area/area_fixture.h"

namespace {

using fuzz_regression_test = area_test;

const std::string regressions =
    AREAFORGE_SOURCE_DIR "/tests/area/fuzz_regressions";

std::vector<std::string> regression_files() {
  std::vector<std::string> names;
  DIR *dir = opendir(regressions.c_str());
  if (dir == nullptr)
    return names;
  while (struct dirent *entry = readdir(dir))
    if (entry->d_name[0] != '.')
      names.push_back(regressions + "/" + entry->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::string bytes_of(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(fuzz_regression_test, every_kept_input_reads_back) {
  std::vector<std::string> files = regression_files();
  ASSERT_FALSE(files.empty()) << "no inputs in " << regressions;
  for (const std::string &file : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(read_back::check(bytes_of(file)), "");
    EXPECT_EQ(mob_list, nullptr); // the check leaves no area open
  }
}

TEST_F(fuzz_regression_test, the_demo_area_reads_back) {
  std::string demo = bytes_of(AREAFORGE_SOURCE_DIR "/demo/HARBOUR.ARE");
  ASSERT_FALSE(demo.empty());
  EXPECT_EQ(read_back::check(demo), "");
}

TEST_F(fuzz_regression_test, a_refused_file_leaves_nothing) {
  for (const char *file : {"", "#MOBILES\n#3001\nrat~\n", "#BOGUS\n",
                           "#AREA x~\n#ROOMS\n#1\nr~\nd~\n0 0 0\nD9\n"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(read_back::check(file), "");
  }
}

} // namespace
