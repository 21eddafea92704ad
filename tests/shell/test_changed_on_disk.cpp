// A save over an area file that someone else changed since this run read
// or wrote it asks first, from every way of saving; a created, renamed or
// vanished file, and a file only this run wrote, are saved without a word.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "area/records.h"
#include "area/undo_history.h"
#include "shell/command_line.h"
#include "tests/shell/test_lifecycle_fixture.h"

namespace {

using lifecycle::small_area;

const char *changed = "\n   The File Changed on Disk.\n   Save Anyway(Y/N)?";
const char *save_on_exit = "\n   Save Current Area First(Y/N)?";
const char *other_area = "#AREA {1 5} Someone Else~\n#$\n";

enum class way { save, exit, load, create };

const char *way_name(way w) {
  switch (w) {
  case way::save:
    return "Save Area";
  case way::exit:
    return "Y at the Exit question";
  case way::load:
    return "Y at the load question";
  case way::create:
    break;
  }
  return "Y at the create question";
}

// Only the modification time moves, by one nanosecond: same size, same
// inode.
void touch_by_a_nanosecond(const char *name) {
  struct stat info;
  ASSERT_EQ(stat(name, &info), 0);
  struct timespec times[2] = {info.st_atim, info.st_mtim};
  times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
  ASSERT_EQ(utimensat(AT_FDCWD, name, times, 0), 0);
}

class changed_on_disk_test : public lifecycle_test {
protected:
  void load_small_area() {
    write_file("small.are", small_area);
    load_first_file();
    leave();
    run();
    change_in_memory("Changed Here");
  }
  // A change as an editor makes and notes it.
  void change_in_memory(const char *text) {
    free(area.area_string);
    area.area_string = copy_text(text);
    note_area_change("Edit Area Header");
  }
  // Saves by that way, giving the answer to the changed-file question,
  // and leaves the menu; a cancelled save leaves the area open and the
  // flag set, so the leave is asked about once more.
  void save_by(way w, const std::string &answer, bool saves) {
    switch (w) {
    case way::save:
      choose(lifecycle::save);
      type(answer);
      leave(saves ? "" : "n");
      break;
    case way::exit:
      choose(lifecycle::exit);
      type("y" + answer);
      if (!saves)
        leave("n"); // the bar came back on Exit
      break;
    case way::load:
      load_first_file();
      type("y" + answer);
      leave(saves ? "" : "n"); // the file loaded again is as saved
      break;
    case way::create:
      choose(lifecycle::create);
      type("y" + answer);
      if (saves)
        type("\x1b "); // no number: no new area, nothing open
      leave(saves ? "" : "n");
      break;
    }
  }
  // The screen at the key after the first changed-file question.
  const lifecycle::screen *after_question() {
    const std::vector<lifecycle::screen> &seen = lifecycle::screens();
    for (size_t i = 0; i + 1 < seen.size(); i++)
      if (lifecycle::shows_message(seen[i], changed))
        return &seen[i + 1];
    return nullptr;
  }
};

TEST_F(changed_on_disk_test, each_way_of_saving_asks_and_only_y_saves) {
  const way ways[] = {way::save, way::exit, way::load, way::create};
  const struct {
    const char *answer;
    bool saves;
  } answers[] = {{"y", true}, {"Y", true}, {"n", false}, {"x", false}};
  for (way w : ways)
    for (const auto &a : answers) {
      SCOPED_TRACE(std::string(way_name(w)) + ", answer " + a.answer);
      load_small_area();
      const std::string rendered = lifecycle::rendering(area);
      touch_by_a_nanosecond("small.are");
      save_by(w, a.answer, a.saves);
      run();
      EXPECT_EQ(times_shown(changed), 1);
      EXPECT_EQ(read_file("small.are"), a.saves ? rendered : small_area);
      if (!a.saves) {
        // Neither the leave, the load nor the create went on.
        EXPECT_EQ(times_shown(save_on_exit), w == way::exit ? 2 : 1);
        EXPECT_STREQ(area.area_string, "Changed Here");
        EXPECT_STREQ(area.file_name, "small.are");
      }
      if (w == way::save) {
        const lifecycle::screen *next = after_question();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(lifecycle::text_of(*next, 1, 25, 7) == " Saved ", a.saves);
      }
      area.close_area();
    }
}

TEST_F(changed_on_disk_test, every_kind_of_outside_change_is_noticed) {
  const struct {
    const char *kind;
    std::function<void()> change;
  } changes[] = {
      {"rewritten", [&] { write_file("small.are", other_area); }},
      {"a nanosecond later", [] { touch_by_a_nanosecond("small.are"); }},
      {"another file, same size and time",
       [&] {
         struct stat info;
         ASSERT_EQ(stat("small.are", &info), 0);
         write_file("replacement", small_area);
         struct timespec times[2] = {info.st_atim, info.st_mtim};
         ASSERT_EQ(utimensat(AT_FDCWD, "replacement", times, 0), 0);
         ASSERT_EQ(rename("replacement", "small.are"), 0);
       }},
  };
  for (const auto &c : changes) {
    SCOPED_TRACE(c.kind);
    load_small_area();
    c.change();
    const std::string expected = read_file("small.are");
    choose(lifecycle::save);
    type("n");
    leave("n"); // the change is still not on disk
    run();
    EXPECT_EQ(times_shown(changed), 1);
    EXPECT_EQ(read_file("small.are"), expected);
    area.close_area();
  }
}

TEST_F(changed_on_disk_test, saves_of_this_run_alone_ask_nothing) {
  load_small_area();
  choose(lifecycle::save);
  change_in_memory("Changed Again");
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_EQ(times_shown(changed), 0);
  EXPECT_EQ(read_file("small.are"), lifecycle::rendering(area));
  // The last save is what a later one compares with.
  touch_by_a_nanosecond("small.are");
  choose(lifecycle::save);
  type("y");
  leave();
  run();
  EXPECT_EQ(times_shown(changed), 1);
}

TEST_F(changed_on_disk_test, a_created_area_is_written_without_asking) {
  // Even over a file that existed, and changed, before the first save.
  write_file("castle.are", small_area);
  choose(lifecycle::create);
  type("12\r2castle\ry\x1b");
  leave("n");
  run();
  write_file("castle.are", other_area);
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_EQ(times_shown(changed), 0);
  EXPECT_EQ(read_file("castle.are"), lifecycle::rendering(area));
}

TEST_F(changed_on_disk_test, a_renamed_area_is_written_without_asking) {
  load_small_area();
  ASSERT_STREQ(area.file_name, "small.are");
  write_file("other.are", other_area);
  touch_by_a_nanosecond("small.are");
  // Other Options, the ninth line of the area edit menu: a new name that
  // exists, taken with "Use Anyway".
  choose(lifecycle::edit);
  for (int i = 0; i < 8; i++)
    headless_extended_key(key_down);
  type("\r1");
  for (int i = 0; i < 9; i++) {
    headless_key(key_backspace);
    headless_extended_key(key_delete);
  }
  type("other\ry\x1b\x1b");
  choose(lifecycle::save);
  leave();
  run();
  ASSERT_STREQ(area.file_name, "OTHER.ARE");
  EXPECT_EQ(times_shown(changed), 0);
  EXPECT_EQ(read_file("other.are"), lifecycle::rendering(area));
  // From now on the new name's file is the one watched.
  write_file("other.are", other_area);
  choose(lifecycle::save);
  type("n");
  leave();
  run();
  EXPECT_EQ(times_shown(changed), 1);
  EXPECT_EQ(read_file("other.are"), other_area);
}

TEST_F(changed_on_disk_test, a_file_deleted_behind_the_area_is_written_again) {
  load_small_area();
  ASSERT_EQ(unlink("small.are"), 0);
  choose(lifecycle::save);
  leave();
  run();
  EXPECT_EQ(times_shown(changed), 0);
  EXPECT_EQ(read_file("small.are"), lifecycle::rendering(area));
}

TEST_F(changed_on_disk_test, the_area_opened_at_start_is_watched_too) {
  write_file("small.are", small_area);
  ASSERT_TRUE(open_start_file(area, "small.are"));
  touch_by_a_nanosecond("small.are");
  change_in_memory("Changed Here");
  choose(lifecycle::save);
  type("n");
  leave("n"); // the change is still not on disk
  run();
  EXPECT_EQ(times_shown(changed), 1);
  EXPECT_EQ(read_file("small.are"), small_area);
}

} // namespace
