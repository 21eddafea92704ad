// Saving never destroys the file it replaces: failures leave the old file
// byte for byte, links stay links, permissions stay.
#include <sys/stat.h>
#include <unistd.h>

#include "area/records.h"
#include "area/undo_history.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

using lifecycle::folder_entries;
using lifecycle::small_area;

const char *not_opened = "\n File Couldn't be Opened.  Not Saved.";
const char *not_written = "\n File Couldn't be Written.  Not Saved.";

class safe_save_test : public lifecycle_test {
protected:
  // Loads the one area file of the folder and changes the area (a room
  // made in the walk-through).
  void load_and_change() {
    load_first_file();
    choose(lifecycle::walk);
    type("rcreate north\rquit\r");
  }
  // A walk-through visit that changes nothing.
  void visit() {
    choose(lifecycle::walk);
    type("quit\r");
  }
  // A change as an editor makes and notes it.
  void change_in_memory() {
    free(area.area_string);
    area.area_string = copy_text("Saved Anew");
    note_area_change("Edit Area Header");
  }
};

TEST_F(safe_save_test, a_save_clears_the_flag_and_writes_the_area) {
  write_file("small.are", small_area);
  load_and_change();
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_FALSE(asked_to_save_on_exit());
  EXPECT_EQ(read_file("small.are"), lifecycle::rendering(area));
  std::vector<std::string> expected = {"small.TLV", "small.are"};
  EXPECT_EQ(folder_entries(), expected);
}

TEST_F(safe_save_test, a_failed_save_keeps_the_old_file_and_the_flag) {
  // Open failures, and writes failing at the start, in the middle and
  // just before the end of the file.
  write_file("small.are", small_area);
  load_first_file();
  leave();
  run();
  change_in_memory();
  const std::string rendered = lifecycle::rendering(area);
  const long sizes[] = {-1, 0, 40, static_cast<long>(rendered.size()) - 1};
  for (long bytes : sizes) {
    SCOPED_TRACE(bytes);
    if (bytes < 0)
      files_fail_next_open_write();
    else
      files_fail_writes_after(bytes);
    visit();
    choose(lifecycle::save);
    type(" ");
    leave("n");
    run();
    EXPECT_EQ(times_shown(bytes < 0 ? not_opened : not_written), 1);
    EXPECT_TRUE(asked_to_save_on_exit());
    EXPECT_EQ(read_file("small.are"), small_area);
    std::vector<std::string> expected = {"small.TLV", "small.are"};
    EXPECT_EQ(folder_entries(), expected); // no partial file left
  }
  // Without a failure the same save goes through.
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_EQ(read_file("small.are"), rendered);
}

TEST_F(safe_save_test, a_failed_save_at_exit_returns_to_the_menu) {
  write_file("small.are", small_area);
  load_and_change();
  leave("y ");
  // Back on the menu with the bar on "Exit": Enter asks again.
  type("\r");
  type("y");
  // Only the first save fails (the load's backup came before it).
  when_shown(21, 11, "   Save Current Area First(Y/N)?",
             [] { files_fail_writes_after(10); });
  run();
  EXPECT_EQ(times_shown(not_written), 1);
  EXPECT_EQ(times_shown("\n   Save Current Area First(Y/N)?"), 2);
  EXPECT_EQ(read_file("small.are"), lifecycle::rendering(area));
}

TEST_F(safe_save_test, the_backup_is_written_the_same_way) {
  write_file("small.are", small_area);
  write_file("small.TLV", "the older backup");
  files_fail_writes_after(25);
  load_first_file();
  type(" ");
  leave();
  run();
  EXPECT_EQ(times_shown(not_written), 1);
  EXPECT_TRUE(area.is_open()); // the load itself stands
  EXPECT_EQ(read_file("small.TLV"), "the older backup");
  std::vector<std::string> expected = {"small.TLV", "small.are"};
  EXPECT_EQ(folder_entries(), expected);
}

TEST_F(safe_save_test, a_symbolic_link_stays_a_link) {
  ASSERT_EQ(mkdir("store", 0755), 0);
  write_file("store/real.are", small_area);
  ASSERT_EQ(symlink("store/real.are", "link.are"), 0);
  load_first_file();
  leave();
  run();
  change_in_memory();
  choose(lifecycle::save);
  leave();
  run();
  struct stat info;
  ASSERT_EQ(lstat("link.are", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  char target[64] = {};
  ASSERT_GT(readlink("link.are", target, sizeof target - 1), 0);
  EXPECT_STREQ(target, "store/real.are");
  EXPECT_EQ(read_file("store/real.are"), lifecycle::rendering(area));
  std::vector<std::string> here = {"link.TLV", "link.are", "store"};
  EXPECT_EQ(folder_entries(), here);
  std::vector<std::string> there = {"real.are"};
  EXPECT_EQ(folder_entries("store"), there);

  // A failed save leaves the link and its target alone.
  const std::string saved = read_file("store/real.are");
  free(area.area_string);
  area.area_string = copy_text("Never Saved");
  files_fail_writes_after(30);
  choose(lifecycle::save);
  type(" ");
  leave();
  run();
  EXPECT_EQ(read_file("store/real.are"), saved);
  EXPECT_EQ(folder_entries("store"), there);
  ASSERT_EQ(lstat("link.are", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(safe_save_test, permissions_are_kept) {
  for (mode_t mode : {0640, 0604, 0600, 0664}) {
    SCOPED_TRACE(mode);
    write_file("small.are", small_area);
    ASSERT_EQ(chmod("small.are", mode), 0);
    load_first_file();
    choose(lifecycle::save);
    leave();
    run();
    EXPECT_EQ(read_file("small.are"), lifecycle::rendering(area));
    struct stat info;
    ASSERT_EQ(stat("small.are", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    area.close_area();
    unlink("small.are");
    unlink("small.TLV");
  }
}

TEST_F(safe_save_test, the_file_matching_ignoring_case_is_replaced) {
  write_file("castle.are", "an old castle");
  choose(lifecycle::create);
  type("12\r2castle\ry\x1b"); // "Use Anyway(Y/N)?" answered y
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_STREQ(area.file_name, "CASTLE.ARE");
  EXPECT_EQ(read_file("castle.are"), lifecycle::rendering(area));
  // The file this run never read was copied aside first.
  std::vector<std::string> both = {"CASTLE.TLV", "castle.are"};
  EXPECT_EQ(folder_entries(), both);
  EXPECT_EQ(read_file("CASTLE.TLV"), "an old castle");
}

TEST_F(safe_save_test, a_read_only_file_is_not_replaced) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root may write any file; the seams cover this as root";
  write_file("small.are", small_area);
  ASSERT_EQ(chmod("small.are", 0444), 0);
  load_first_file();
  choose(lifecycle::save);
  type(" ");
  leave();
  run();
  EXPECT_EQ(times_shown(not_opened), 1);
  EXPECT_EQ(read_file("small.are"), small_area);
}

TEST_F(safe_save_test, a_read_only_folder_keeps_the_old_file) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root may write any folder; the seams cover this as root";
  ASSERT_EQ(mkdir("store", 0755), 0);
  write_file("store/real.are", small_area);
  ASSERT_EQ(symlink("store/real.are", "link.are"), 0);
  ASSERT_EQ(chmod("store", 0555), 0);
  load_first_file();
  choose(lifecycle::save);
  type(" ");
  leave();
  run();
  chmod("store", 0755);
  EXPECT_EQ(times_shown(not_opened), 1);
  EXPECT_EQ(read_file("store/real.are"), small_area);
}

} // namespace
