// Driving create, load and save through the main menu, with every screen
// the user saw at a key kept, so that message boxes can be checked after
// they have closed again.
#ifndef AREAFORGE_TEST_LIFECYCLE_FIXTURE_H
#define AREAFORGE_TEST_LIFECYCLE_FIXTURE_H

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "area/area_class.h"
#include "area/area_file.h"
#include "console/files.h"
#include "shell/main_menu.h"
#include "tests/support/test_support.h"

namespace lifecycle {

enum entry {
  create = 0,
  load = 1,
  edit = 2,
  save = 3,
  walk = 4,
  check = 6,
  exit = 7
};

using screen = std::vector<screen_cell>;

inline std::vector<screen> &screens() {
  static std::vector<screen> seen;
  return seen;
}

// Something to do once, at the first key read while the text stands at
// its place on the screen: the moment a user could act behind the
// program's back.
struct screen_trigger {
  int column = 0;
  int row = 0;
  std::string text;
  std::function<void()> action;
};

inline screen_trigger &trigger() {
  static screen_trigger pending;
  return pending;
}

inline void keep_screen() {
  screen_trigger &pending = trigger();
  if (pending.action &&
      headless_text_at(pending.column, pending.row,
                       static_cast<int>(pending.text.size())) == pending.text) {
    std::function<void()> action = pending.action;
    pending = screen_trigger();
    action();
  }
  screen cells(screen_columns * screen_rows);
  console_read_cells(1, 1, screen_columns, screen_rows, cells.data());
  screens().push_back(cells);
}

inline std::string text_of(const screen &cells, int column, int row,
                           int length) {
  std::string text;
  for (int i = 0; i < length; i++) {
    unsigned char c =
        cells[(row - 1) * screen_columns + column - 1 + i].character;
    text.push_back(c == 0 ? ' ' : static_cast<char>(c));
  }
  return text;
}

inline int attribute_of(const screen &cells, int column, int row) {
  return cells[(row - 1) * screen_columns + column - 1].attribute;
}

// A message box: the red frame from (19,8) to (61,14) and the text's lines
// on rows 10 to 12 from column 21, exactly, blanks included.
inline bool shows_message(const screen &cells, const std::string &message) {
  if (cells[7 * screen_columns + 18].character != 201 ||
      cells[13 * screen_columns + 60].character != 188 ||
      attribute_of(cells, 19, 8) != 4)
    return false;
  std::vector<std::string> lines(3);
  size_t line = 0;
  for (char c : message) {
    if (c == '\n') {
      if (++line == 3)
        break;
    } else {
      lines[line].push_back(c);
    }
  }
  for (int i = 0; i < 3; i++) {
    std::string expected = lines[i];
    expected.resize(39, ' ');
    if (text_of(cells, 21, 10 + i, 39) != expected)
      return false;
  }
  return true;
}

// The names in a folder, hidden ones included, in name order.
inline std::vector<std::string> folder_entries(const char *folder = ".") {
  std::vector<std::string> names;
  DIR *dir = opendir(folder);
  if (dir == nullptr)
    return names;
  while (struct dirent *entry = readdir(dir))
    if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
      names.push_back(entry->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// The area as the writer renders it.
inline std::string rendering(area_class &area) {
  char *data = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&data, &size);
  write_area_stream(area, stream);
  fclose(stream);
  std::string text(data, size);
  free(data);
  return text;
}

// A small area file: one mobile, one object, two rooms in hundred 30.
const char *const small_area = "#AREA {1 5} Test Small~\n"
                               "#MOBILES\n#3001\nrat~\na rat~\nA rat.\n~\n~\n"
                               "1 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 0\n#0\n"
                               "#OBJECTS\n#3002\nbone~\na bone~\nA bone.~\n~\n"
                               "13 0 1\n0 0 0 0\n1 0 0\n#0\n"
                               "#ROOMS\n#3010\nCellar~\nDamp.\n~\n0 0 0\nS\n"
                               "#3005\nAttic~\nDusty.\n~\n0 0 0\nS\n#0\n"
                               "#RESETS\nM 0 3001 1 3010\nS\n"
                               "#$\n";

} // namespace lifecycle

class lifecycle_test : public folder_test {
protected:
  area_class area;
  int bar = 0; // where the main menu's bar stands

  void SetUp() override {
    folder_test::SetUp();
    lifecycle::screens().clear();
    lifecycle::trigger() = lifecycle::screen_trigger();
    headless_set_key_observer(lifecycle::keep_screen);
  }
  void TearDown() override {
    headless_set_key_observer(nullptr);
    lifecycle::trigger() = lifecycle::screen_trigger();
    files_clear_failures();
    folder_test::TearDown();
  }

  // Moves the bar down to the entry and chooses it.
  void choose(int entry) {
    for (int i = 0; i < (entry - bar + 8) % 8; i++)
      headless_extended_key(key_down);
    headless_key(key_enter);
    bar = entry;
  }
  void type(const std::string &keys) { headless_keys(keys); }
  // The create window: area number and file name typed, then Esc.
  void create_with(const std::string &number, const std::string &name) {
    choose(lifecycle::create);
    if (!number.empty())
      type("1" + number + "\r");
    if (!name.empty())
      type("2" + name + "\r");
    type("\x1b");
  }
  // Exit, answering the question with the key when one is asked.
  void leave(const std::string &answer = "") {
    choose(lifecycle::exit);
    type(answer);
  }
  // Runs the menu: it must end (Exit) with every scripted key used. The
  // next run starts with the bar on the first entry again.
  void run() {
    lifecycle::screens().clear();
    ASSERT_NO_THROW(run_main_menu(area));
    EXPECT_EQ(headless_keys_left(), 0);
    bar = 0;
  }
  // How often the message was on the screen at a key (one key per box).
  int times_shown(const std::string &message) {
    int count = 0;
    for (const lifecycle::screen &cells : lifecycle::screens())
      if (lifecycle::shows_message(cells, message))
        count++;
    return count;
  }
  // The last screen at a key that showed the text there (the test fails
  // when there is none).
  const lifecycle::screen &last_screen_with(int column, int row,
                                            const std::string &text) {
    static const lifecycle::screen blank(screen_columns * screen_rows,
                                         screen_cell{' ', 7});
    const std::vector<lifecycle::screen> &seen = lifecycle::screens();
    for (size_t i = seen.size(); i > 0; i--)
      if (lifecycle::text_of(seen[i - 1], column, row,
                             static_cast<int>(text.size())) == text)
        return seen[i - 1];
    ADD_FAILURE() << "never on the screen: " << text;
    return blank;
  }
  bool asked_to_save_on_exit() {
    return times_shown("\n   Save Current Area First(Y/N)?") > 0;
  }
  void when_shown(int column, int row, const std::string &text,
                  std::function<void()> action) {
    lifecycle::trigger() = lifecycle::screen_trigger{column, row, text, action};
  }
  void load_first_file() {
    choose(lifecycle::load);
    type("\r");
  }
};

#endif
