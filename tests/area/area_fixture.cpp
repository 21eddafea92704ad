/*
 * Closes the area before and after each test because the records hang from global lists that would
 * otherwise carry over to the next one. Text goes in through a file on disk and comes back from
 * written() as bytes, so a test can chain read, sort, write and read again and compare the rounds.
 */
#include "tests/area/area_fixture.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>

#include "area/area_file.h"
#include "area/records.h"
#include "area/tokenizer.h"
#include "console/files.h"

void area_test::SetUp() {
  folder_test::SetUp();
  area.close_area();
  // Also global, and set to the value check_reference_lists leaves behind.
  list_check_mode = -1;
}

void area_test::TearDown() {
  area.close_area();
  folder_test::TearDown();
}

void area_test::read_area_text(const std::string &content) {
  write_file("input.are", content);
  read_area_named("input.are");
}

void area_test::read_area_named(const std::string &name) {
  FILE *stream = file_open_read(name.c_str());
  // A failed ASSERT returns from this function only; the calling test carries on.
  ASSERT_NE(stream, nullptr) << name;
  read_area_file(area, stream);
  fclose(stream);
}

std::string area_test::written() {
  FILE *stream = tmpfile();
  EXPECT_NE(stream, nullptr);
  // EXPECT does not stop the function, and ASSERT cannot be used where a value is returned, hence
  // this explicit exit.
  if (stream == nullptr)
    return "";
  EXPECT_TRUE(write_area_stream(area, stream));
  std::string bytes;
  rewind(stream);
  // An int, so that a byte of 255 is not taken for EOF.
  int c;
  while ((c = getc(stream)) != EOF)
    bytes.push_back(static_cast<char>(c));
  fclose(stream);
  return bytes;
}

void area_test::sort_lists() {
  sort_by_vnum(mob_list);
  sort_by_vnum(obj_list);
  sort_by_vnum(room_list);
}

// For example, "a.b" becomes "a\.b".
std::string regex_quote(const std::string &text) {
  std::string quoted;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
      quoted.push_back('\\');
    quoted.push_back(c);
  }
  return quoted;
}

std::string parse_report(const std::string &message, int line) {
  return regex_quote(message + "\nLine #" + std::to_string(line) + "\n\n");
}

void expect_parse_failure(const std::function<void()> &read,
                          const std::string &message, int line) {
  try {
    read();
    ADD_FAILURE() << "read without a parse error; expected: " << message;
  } catch (const parse_failure &failure) {
    EXPECT_EQ(failure.message, message);
    EXPECT_EQ(failure.line, line);
  }
}

std::vector<std::string> corpus_files(const std::string &folder) {
  std::vector<std::string> names;
  DIR *dir = opendir(folder.c_str());
  if (dir == nullptr)
    return names;
  while (struct dirent *entry = readdir(dir)) {
    std::string name = entry->d_name;
    // The match is case-sensitive, and a file named just ".are" is left out.
    if (name.size() > 4 && name.substr(name.size() - 4) == ".are")
      names.push_back(folder + "/" + name);
  }
  closedir(dir);
  // readdir promises no order.
  std::sort(names.begin(), names.end());
  return names;
}
