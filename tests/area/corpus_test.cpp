// Real Merc 2.x areas: each reads, writes, and a second round gives the
// same bytes; closing frees every record (the sanitizer run checks).
#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "area/area_file.h"
#include "area/records.h"
#include "tests/area/area_fixture.h"

namespace {

using corpus_test = area_test;

// Works for any record linked through next; an empty list gives 0.
template <typename record> int count(record *head) {
  int n = 0;
  for (; head != nullptr; head = head->next)
    n++;
  return n;
}

// The reference is the first output, not the corpus file, whose spacing and record order may
// differ from the writer's.
TEST_F(corpus_test, every_corpus_area_reads_writes_and_repeats) {
  std::string shared = shared_folder();
  if (shared.empty())
    GTEST_SKIP() << "no corpus folder next to the project; nothing to read";
  std::vector<std::string> files = corpus_files(shared + "/corpus");
  if (files.empty())
    GTEST_SKIP() << "the corpus folder holds no .are file";
  for (const std::string &path : files) {
    SCOPED_TRACE(path);
    read_area_named(path);
    int records = count(mob_list) + count(obj_list) + count(room_list);
    EXPECT_GT(records, 0);
    // Both rounds sort before writing, so the comparison of bytes does not depend on the order in
    // which records were read.
    sort_lists();
    std::string first = written();
    area.close_area();
    EXPECT_EQ(mob_list, nullptr);
    EXPECT_EQ(room_list, nullptr);

    read_area_text(first);
    // Comparing counts catches records lost in the first write, which two equal outputs alone
    // would not reveal.
    EXPECT_EQ(count(mob_list) + count(obj_list) + count(room_list), records);
    sort_lists();
    std::string second = written();
    EXPECT_EQ(second, first);
    area.close_area();
  }
}

} // namespace
