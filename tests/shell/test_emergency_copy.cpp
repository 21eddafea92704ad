// The emergency copy: its name, what a signal's ending writes and says
// (never a message box, never the area file), and the message after a
// load when the copy is newer than the file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "area/emergency_copy.h"
#include "area/records.h"
#include "area/undo_history.h"
#include "console/signal_ending.h"
#include "shell/emergency_exit.h"
#include "tests/shell/test_lifecycle_fixture.h"
#include "ui/edit_class.h"

namespace {

using lifecycle::folder_entries;
using lifecycle::small_area;

// Sets a file's modification time, in seconds from one fixed moment, so
// that equal ages give equal times.
void age(const char *name, int seconds) {
  static const time_t moment = time(nullptr);
  struct timespec times[2] = {{moment + seconds, 0}, {moment + seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, name, times, 0), 0) << name;
}

std::string newer_message(const std::string &name) {
  return "\n   An Emergency Copy is Newer:\n   " + name;
}

class emergency_copy_test : public lifecycle_test {
protected:
  void TearDown() override {
    console_set_signal_ending(nullptr);
    unsaved_work = false;
    lifecycle_test::TearDown();
  }
  // A change not noted yet, as an editor makes it.
  void change_the_area() {
    replace_text(area.area_string, "Changed Before The Hangup");
  }
  // Loads the folder's first area file through the main menu, answers a
  // message box with the keys given, and leaves.
  void load_and_leave(const std::string &keys = "") {
    load_first_file();
    type(keys);
    leave();
    run();
  }
};

TEST_F(emergency_copy_test, names) {
  struct {
    const char *file_name;
    int16_t number;
    const char *expected;
  } const cases[] = {
      {"HARBOUR.ARE", 42, "HARBOUR.SAV"},
      {"harbour.are", 42, "harbour.SAV"},
      {"a.b.are", 1, "a.b.SAV"},
      {"../areas.d/x.are", 1, "../areas.d/x.SAV"},
      {nullptr, 42, "AREA42.SAV"},
      {"", 7, "AREA7.SAV"},
      {".are", 0, "AREA0.SAV"}, // never the hidden ".SAV"
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.expected);
    area_class named;
    named.file_name = copy_text(c.file_name);
    named.area_number = c.number;
    EXPECT_EQ(emergency_copy_name(named), c.expected);
    free(named.file_name);
    named.file_name = nullptr;
  }
}

TEST_F(emergency_copy_test, hangup_and_termination_keep_unsaved_work) {
  for (int signal_number : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(signal_number);
    write_file("small.are", small_area);
    load_and_leave();
    free(area.area_string);
    area.area_string = copy_text("Changed Before The Hangup");
    unsaved_work = true;
    keep_unsaved_work_on_signals(area);
    // No key is scripted: a message box would throw.
    EXPECT_EQ(console_run_signal_ending(signal_number),
              "areaforge: unsaved work written to small.SAV");
    EXPECT_EQ(read_file("small.SAV"), lifecycle::rendering(area));
    EXPECT_EQ(read_file("small.are"), small_area);
    std::vector<std::string> expected = {"small.SAV", "small.TLV", "small.are"};
    EXPECT_EQ(folder_entries(), expected);
    // It runs once: a second signal during the first one's work does not
    // start it again.
    EXPECT_EQ(console_run_signal_ending(signal_number), "");
    unlink("small.SAV");
    area.close_area();
  }
}

// A hangup while the text editor runs on a field: the copy holds what is in
// the editor, as Esc would give it back, and the field its own text again.
TEST_F(emergency_copy_test, the_copy_holds_the_text_being_typed) {
  const std::string panther = "A sleek black panther is stalking its prey "
                              "here, watching you with its grey eyes.";
  struct {
    const char *what;
    char *mob_class::*field;
    const char *old_text; // null: the field is empty
    int16_t max_lines;
    int deletes;        // Delete keys first,
    std::string keys;   // then these; the hangup comes at the next key, Esc
    std::string shown;  // row 10 at that moment
    std::string copied; // the field's text in the copy
  } const cases[] = {
      {"a look description", &mob_class::look_description, "A rat.\n", 100, 0,
       "Hungry ", "Hungry A rat.", "Hungry A rat.\n"},
      {"an empty field", &mob_class::look_description, nullptr, 100, 0, "Fresh",
       "Fresh", "Fresh"},
      // Shown wrapped, but a one-line field gives its text back whole.
      {"a one-line field", &mob_class::short_description, panther.c_str(), 1, 1,
       "S", "S" + panther.substr(1, 74), "S" + panther.substr(1)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    write_file("small.are", small_area);
    load_and_leave();
    unsaved_work = true;
    keep_unsaved_work_on_signals(area);
    mob_class *rat = find_mob(3001);
    ASSERT_NE(rat, nullptr);
    replace_text(rat->*c.field, c.old_text);
    const std::string before = lifecycle::rendering(area);
    replace_text(rat->*c.field, c.copied.c_str());
    const std::string typed = lifecycle::rendering(area);
    replace_text(rat->*c.field, c.old_text);

    std::string line, own_text_after;
    when_shown(1, 10, c.shown, [&] {
      line = console_run_signal_ending(SIGHUP);
      own_text_after = text_or_empty(rat->*c.field);
    });
    for (int i = 0; i < c.deletes; i++)
      headless_extended_key(key_delete);
    type(c.keys + "\x1b");
    ASSERT_NO_THROW(area.edit_field(rat->*c.field, c.max_lines, "Look"));
    EXPECT_EQ(line, "areaforge: unsaved work written to small.SAV");
    EXPECT_EQ(read_file("small.SAV"), typed);
    EXPECT_EQ(own_text_after, text_or_empty(c.old_text));
    EXPECT_STREQ(rat->*c.field, c.copied.c_str());
    EXPECT_EQ(field_in_editor(), nullptr);
    EXPECT_EQ(text_in_editor(), nullptr);
    EXPECT_NE(before, typed);
    unlink("small.SAV");
    area.close_area();
  }
}

// The same through the screens: the look description of the mobile editor,
// reached from the main menu.
TEST_F(emergency_copy_test, a_hangup_in_the_mobile_editor_keeps_the_typing) {
  write_file("small.are", small_area);
  load_first_file();
  choose(lifecycle::edit);
  headless_extended_key(key_down);
  type("\r\r0Hungry"); // Edit Mobiles, the rat, its look description
  std::string line, copied;
  when_shown(1, 10, "Hungry", [&] {
    line = console_run_signal_ending(SIGHUP);
    copied = read_file("small.SAV");
  });
  type("\x1b\x1b\x1b\x1b");
  leave("n");
  keep_unsaved_work_on_signals(area);
  run();
  EXPECT_EQ(line, "areaforge: unsaved work written to small.SAV");
  mob_class *rat = find_mob(3001);
  ASSERT_NE(rat, nullptr);
  ASSERT_STREQ(rat->look_description, "Hungry");
  EXPECT_EQ(copied, lifecycle::rendering(area));
}

// Once the editor has given its text back, a copy holds the field as it
// stands: the editor is no longer known.
TEST_F(emergency_copy_test, after_the_editor_the_copy_holds_the_field) {
  write_file("small.are", small_area);
  load_and_leave();
  unsaved_work = true;
  mob_class *rat = find_mob(3001);
  ASSERT_NE(rat, nullptr);
  type("Sly\x1b");
  area.edit_field(rat->look_description, 100, "Look");
  ASSERT_STREQ(rat->look_description, "Sly");
  // A text editor on a text of no field registers nothing either.
  type("x");
  char *loose = copy_text("loose");
  leave_waiting([&] { area.edit_text(loose, 100, "Loose"); });
  free(loose); // taken over only on return
  EXPECT_EQ(field_in_editor(), nullptr);
  keep_unsaved_work_on_signals(area);
  EXPECT_EQ(keep_unsaved_work(SIGHUP),
            "areaforge: unsaved work written to small.SAV");
  EXPECT_EQ(read_file("small.SAV"), lifecycle::rendering(area));
}

TEST_F(emergency_copy_test, nothing_is_written_without_unsaved_work) {
  write_file("small.are", small_area);
  load_and_leave();
  keep_unsaved_work_on_signals(area);
  struct {
    const char *what;
    int signal_number;
    bool flag;
    bool open;
  } const cases[] = {
      {"flag clear", SIGHUP, false, true},
      {"no area open", SIGHUP, true, false},
      {"interrupt", SIGINT, true, true},
      {"quit", SIGQUIT, true, true},
      {"user signal", SIGUSR1, true, true},
  };
  int16_t number = area.area_number;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    unsaved_work = c.flag;
    area.area_number = c.open ? number : -1;
    EXPECT_EQ(keep_unsaved_work(c.signal_number), "");
  }
  area.area_number = number;
  std::vector<std::string> expected = {"small.TLV", "small.are"};
  EXPECT_EQ(folder_entries(), expected);
}

// The main menu's flag is as it was before a visit; what the visit did,
// noted as a change or still under way in an editor, counts as well.
TEST_F(emergency_copy_test, the_work_of_a_visit_counts_without_the_flag) {
  const struct {
    const char *what;
    bool noted;
    bool written;
  } cases[] = {
      {"a change noted", true, true},
      {"a change under way", false, true},
      {"nothing changed", false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    write_file("small.are", small_area);
    load_and_leave();
    unsaved_work = false;
    keep_unsaved_work_on_signals(area);
    if (c.written)
      replace_text(area.area_string, "Changed In A Visit");
    if (c.noted)
      note_area_change("Edit Area Header");
    EXPECT_EQ(keep_unsaved_work(SIGHUP),
              c.written ? "areaforge: unsaved work written to small.SAV" : "");
    EXPECT_EQ(file_exists("small.SAV"), c.written);
    unlink("small.SAV");
    area.close_area();
  }
}

// A save that has written the area is complete: a hangup right after it,
// from "Save Area" (the saved row shown) or from the exit question (the
// question about the check's errors that follows the save), finds nothing
// unsaved, though the main menu's flag is not cleared yet. area.lst's
// question comes before the files are written, as area.lst joins them.
TEST_F(emergency_copy_test, nothing_is_written_once_the_save_is_done) {
  // The question comes once per name in a run: a name of each case's own.
  const struct {
    const char *what;
    bool from_exit;
    const char *name;
    int column, row;
    const char *shown; // once the save is done
  } cases[] = {
      {"Save Area", false, "saved", 1, 25, " Saved saved.are"},
      {"the exit question", true, "left", 21, 12, "   the Server. Exit(Y/N)?"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = c.name;
    write_file(name + ".are", small_area);
    write_file("area.lst", "other.are\n$\n");
    load_and_leave();
    replace_text(area.area_string, "Changed Before The Save");
    ASSERT_TRUE(note_area_change("Edit Area Header"));
    keep_unsaved_work_on_signals(area);
    std::string line = "not asked";
    when_shown(c.column, c.row, c.shown,
               [&] { line = console_run_signal_ending(SIGHUP); });
    // Not added to area.lst; the check after the save finds the server's
    // own needs missing, and Exit goes anyway.
    if (c.from_exit) {
      leave("yny");
    } else {
      choose(lifecycle::save);
      type("n");
      leave("y");
    }
    run();
    EXPECT_EQ(line, "");
    EXPECT_FALSE(file_exists((name + ".SAV").c_str()));
    EXPECT_NE(read_file(name + ".are").find("Changed Before The Save"),
              std::string::npos);
    console_set_signal_ending(nullptr);
    area.close_area();
    unlink((name + ".are").c_str());
  }
}

TEST_F(emergency_copy_test, a_link_under_the_name_is_replaced_not_followed) {
  write_file("small.are", small_area);
  load_and_leave();
  ASSERT_EQ(symlink("small.are", "small.SAV"), 0);
  change_the_area();
  keep_unsaved_work_on_signals(area);
  EXPECT_EQ(keep_unsaved_work(SIGHUP),
            "areaforge: unsaved work written to small.SAV");
  struct stat info;
  ASSERT_EQ(lstat("small.SAV", &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(read_file("small.are"), small_area);
}

TEST_F(emergency_copy_test, a_copy_that_cannot_be_written_says_so) {
  write_file("small.are", small_area);
  load_and_leave();
  change_the_area();
  keep_unsaved_work_on_signals(area);
  ASSERT_EQ(mkdir("small.SAV", 0755), 0);
  EXPECT_EQ(
      keep_unsaved_work(SIGHUP).rfind(
          "areaforge: unsaved work could not be written to small.SAV: ", 0),
      0u);
  rmdir("small.SAV");
  // A write that fails part-way leaves no half copy.
  files_fail_writes_after(50);
  std::string line = keep_unsaved_work(SIGTERM);
  EXPECT_EQ(
      line.rfind("areaforge: unsaved work could not be written to small.SAV: ",
                 0),
      0u)
      << line;
  std::vector<std::string> expected = {"small.TLV", "small.are"};
  EXPECT_EQ(folder_entries(), expected);
}

TEST_F(emergency_copy_test, the_copy_never_goes_over_the_area_file) {
  // An area whose own file name is the emergency name (renamed by hand).
  write_file("small.are", small_area);
  load_and_leave();
  write_file("small.SAV", "the builder's file");
  free(area.file_name);
  area.file_name = copy_text("small.SAV");
  std::string written, why;
  EXPECT_FALSE(write_emergency_copy(area, written, why));
  EXPECT_EQ(read_file("small.SAV"), "the builder's file");
}

TEST_F(emergency_copy_test, a_load_tells_of_a_newer_copy) {
  write_file("small.are", small_area);
  write_file("small.SAV", small_area);
  age("small.are", -60);
  load_and_leave(" ");
  EXPECT_EQ(times_shown(newer_message("small.SAV")), 1);
  // The message comes after the load: the backup copy is written, and the
  // main menu with the loaded area is back after the key.
  EXPECT_TRUE(file_exists("small.TLV"));
  EXPECT_TRUE(area.is_open());
  EXPECT_EQ(area.area_number, 30);
}

TEST_F(emergency_copy_test, an_older_or_absent_copy_says_nothing) {
  struct {
    const char *what;
    int sav_age; // seconds from now; 0: no copy
    bool folder; // a folder of that name, not a copy
  } const cases[] = {
      {"older", -120, false},
      {"absent", 0, false},
      {"as old as the file", -60, false},
      {"a folder", 60, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    write_file("small.are", small_area);
    if (c.folder)
      ASSERT_EQ(mkdir("small.SAV", 0755), 0);
    else if (c.sav_age != 0)
      write_file("small.SAV", small_area);
    if (c.sav_age != 0)
      age("small.SAV", c.sav_age);
    age("small.are", -60);
    load_and_leave();
    EXPECT_EQ(times_shown(newer_message("small.SAV")), 0);
    EXPECT_TRUE(area.is_open());
    area.close_area();
    rmdir("small.SAV");
    unlink("small.SAV");
  }
}

TEST_F(emergency_copy_test, a_long_name_is_cut_to_fit_the_box) {
  const std::string base = "a_rather_long_area_file_name_of_forty";
  ASSERT_EQ(base.size(), 37u);
  write_file(base + ".are", small_area);
  write_file(base + ".SAV", small_area);
  age((base + ".are").c_str(), -60);
  load_and_leave(" ");
  EXPECT_EQ(times_shown(newer_message(base.substr(0, 36))), 1);
}

TEST_F(emergency_copy_test, the_copy_reads_back_as_the_area) {
  write_file("small.are", small_area);
  load_and_leave();
  change_the_area();
  const std::string rendered = lifecycle::rendering(area);
  keep_unsaved_work_on_signals(area);
  ASSERT_EQ(console_run_signal_ending(SIGHUP),
            "areaforge: unsaved work written to small.SAV");
  area.close_area();
  FILE *stream = fopen("small.SAV", "r");
  ASSERT_NE(stream, nullptr);
  parse_failure failure;
  ASSERT_TRUE(read_area_file(area, stream, failure)) << failure.message;
  fclose(stream);
  sort_by_vnum(mob_list);
  sort_by_vnum(obj_list);
  sort_by_vnum(room_list);
  EXPECT_EQ(lifecycle::rendering(area), rendered);
  area.close_area();
}

} // namespace
