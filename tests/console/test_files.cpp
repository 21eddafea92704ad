// Files of the current folder, found without regard to letter case.
#include <sys/stat.h>
#include <unistd.h>

#include "console/files.h"
#include "tests/support/test_support.h"

namespace {

// Adds nothing to folder_test; it gives these tests a suite name of their own.
class files_test : public folder_test {};

TEST_F(files_test, open_ignores_case_and_prefers_the_exact_name) {
  write_file("rflags.lst", "lower");
  FILE *file = file_open_read("RFLAGS.LST");
  ASSERT_NE(file, nullptr);
  // Zero filled, so the five bytes read are followed by a terminator and can be compared as a
  // string.
  char buffer[16] = {};
  EXPECT_EQ(fread(buffer, 1, 5, file), 5u);
  fclose(file);
  EXPECT_STREQ(buffer, "lower");
  // Now two files differ only in letter case. A name that matches one exactly gets that one;
  // Rflags.Lst matches neither, and capitals sort first.
  write_file("RFLAGS.LST", "upper");
  EXPECT_EQ(file_resolve_name("RFLAGS.LST"), "RFLAGS.LST");
  EXPECT_EQ(file_resolve_name("rflags.lst"), "rflags.lst");
  EXPECT_EQ(file_resolve_name("Rflags.Lst"), "RFLAGS.LST"); // name order
  EXPECT_EQ(file_open_read("missing.lst"), nullptr);
}

TEST_F(files_test, a_backup_stands_beside_its_file_under_its_base_name) {
  struct {
    const char *file, *backup;
  } cases[] = {
      {"HARBOUR.ARE", "HARBOUR.TLV"},
      {"x.are", "x.TLV"},
      {"a.b.are", "a.b.TLV"},
      {"../x.are", "../x.TLV"},
      {"areas.d/x.are", "areas.d/x.TLV"},
      {"./areas.d/x", "./areas.d/x.TLV"},
      {"limbo", "limbo.TLV"},
      {nullptr, ".TLV"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.backup);
    EXPECT_EQ(backup_name(c.file), c.backup);
  }
}

TEST_F(files_test, a_snapshot_of_the_folder_matches_as_a_new_reading_would) {
  write_file("Rflags.lst", "");
  write_file("RFLAGS.LST", "");
  std::vector<std::string> names = {"rflags.lst", "Rflags.lst", "rFLAGS.lst",
                                    "missing.lst", "../rflags.lst"};
  // Answers taken before the snapshot exists are the measure for those given while it lives.
  std::vector<std::string> read_each_time;
  for (const std::string &name : names)
    read_each_time.push_back(file_resolve_name(name.c_str()));
  EXPECT_EQ(read_each_time[2], "RFLAGS.LST"); // the first in name order
  // Lives to the end of the test, so the file made below is newer than the snapshot and must still
  // be found.
  folder_snapshot snapshot;
  for (size_t i = 0; i < names.size(); i++)
    EXPECT_EQ(file_resolve_name(names[i].c_str()), read_each_time[i]);
  // A file made meanwhile under its exact name is found as ever.
  write_file("rflags.lst", "");
  EXPECT_EQ(file_resolve_name("rflags.lst"), "rflags.lst");
}

TEST_F(files_test, writing_a_name_that_matches_ignoring_case_writes_that_file) {
  write_file("Castle.are", "old");
  FILE *file = file_open_write("CASTLE.ARE");
  ASSERT_NE(file, nullptr);
  fputs("new", file);
  fclose(file);
  EXPECT_EQ(read_file("Castle.are"), "new");
  // access asks for this exact spelling, so it would see a second file that a search ignoring case
  // could hide.
  EXPECT_NE(access("CASTLE.ARE", F_OK), 0); // no second file was made
}

// Left out are the hidden file, the name without a dot, the folder and the link that leads
// nowhere. A link to a real file is listed under its own name.
TEST_F(files_test, area_files_are_listed_in_name_order_ignoring_case) {
  write_file("b.are", "");
  write_file("A.ARE", "");
  write_file("c.Are", "");
  write_file(".hidden.are", "");
  write_file("notes.txt", "");
  write_file("are", "");
  ASSERT_EQ(mkdir("folder.are", 0755), 0);
  ASSERT_EQ(symlink("b.are", "link.are"), 0);
  ASSERT_EQ(symlink("nowhere", "dangling.are"), 0);
  std::vector<std::string> expected = {"A.ARE", "b.are", "c.Are", "link.are"};
  EXPECT_EQ(list_area_files(), expected);
}

TEST_F(files_test, identity_of_a_file_by_name_and_by_stream) {
  EXPECT_FALSE(disk_identity_of("castle.are").present);
  write_file("Castle.are", "old");
  disk_identity by_name = disk_identity_of("CASTLE.ARE"); // ignoring case
  ASSERT_TRUE(by_name.present);
  EXPECT_EQ(by_name.size, 3);
  FILE *file = file_open_read("Castle.are");
  ASSERT_NE(file, nullptr);
  // The identity taken from an open stream must equal the one taken by name, or an unchanged file
  // would look changed.
  EXPECT_TRUE(same_disk_identity(disk_identity_of(file), by_name));
  fclose(file);
  // A link stands for its target, as a save through it writes there.
  ASSERT_EQ(symlink("Castle.are", "link.are"), 0);
  EXPECT_TRUE(same_disk_identity(disk_identity_of("link.are"), by_name));
  // Five bytes instead of three, so the identity differs by size even if the clock has not moved
  // on.
  write_file("Castle.are", "newer");
  EXPECT_FALSE(same_disk_identity(disk_identity_of("Castle.are"), by_name));
  // Two absent files count as the same, but an absent one never equals a present one.
  EXPECT_TRUE(same_disk_identity(disk_identity(), disk_identity()));
  EXPECT_FALSE(same_disk_identity(disk_identity(), by_name));
}

TEST_F(files_test, failure_seams) {
  // This failure is used up by one open; the second open of the same name succeeds.
  files_fail_next_open_write();
  EXPECT_EQ(file_open_write("x.are"), nullptr);
  FILE *file = file_open_write("x.are");
  ASSERT_NE(file, nullptr);
  fclose(file);
  files_fail_writes_after(4);
  file = file_open_write("y.are");
  ASSERT_NE(file, nullptr);
  // The text goes into the stream's buffer first, so the limit of four bytes shows at fflush, not
  // here. The four bytes allowed still reach the file.
  fputs("0123456789", file);
  EXPECT_NE(fflush(file), 0);
  fclose(file);
  EXPECT_EQ(read_file("y.are"), "0123");
  EXPECT_TRUE(file_delete("Y.ARE"));
  EXPECT_FALSE(file_exists("y.are"));
}

} // namespace
