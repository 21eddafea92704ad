// The list whose rows are asked for as they are shown: the same screens
// and answers as an s_menu over the same rows, its rows made only for the
// rows in view, and row numbers past 16 bits.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "ui/row_menu.h"
#include "ui/s_menu.h"

namespace {

std::vector<std::string> numbered_rows(int count) {
  std::vector<std::string> rows;
  for (int i = 0; i < count; i++)
    rows.push_back("#" + std::to_string(3000 + i * 7) + ": " +
                   (i % 3 == 0 ? "a guard" : "the mayor of the harbour town"));
  return rows;
}

std::vector<screen_cell> whole_screen() {
  std::vector<screen_cell> cells;
  for (int row = 1; row <= screen_rows; row++)
    for (int column = 1; column <= screen_columns; column++)
      cells.push_back(headless_cell(column, row));
  return cells;
}

bool same_cells(const std::vector<screen_cell> &a,
                const std::vector<screen_cell> &b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); i++)
    if (a[i].character != b[i].character || a[i].attribute != b[i].attribute)
      return false;
  return true;
}

// What a list gave for the keys and the screen it showed when it asked
// for the key after them.
struct run_of_list {
  int32_t result = 0;
  int32_t bar = 0;
  std::vector<screen_cell> screen;
  int rows_made = 0;
};

const char *const footer = "Press 'C' to Create";

// Keys that end the list (ends) give its answer only; the others are
// followed by Esc for the answer.
run_of_list run_text_list(const std::vector<std::string> &rows, int16_t start,
                          const std::string &keys, bool ends) {
  std::string joined;
  for (size_t i = 0; i < rows.size(); i++)
    joined += (i > 0 ? "\n" : "") + rows[i];
  run_of_list got;
  for (bool ended : {false, true}) {
    if (ends && !ended)
      continue;
    headless_reset();
    std::vector<char> text(joined.begin(), joined.end());
    text.push_back('\0');
    s_menu list(text.data(), 21, 6, 59, 20, 4, 7, 12, footer, 26);
    list.gathers_vnums = true;
    list.searches_rows = true;
    list.draw();
    if (!ended) {
      press_script(keys);
      leave_waiting([&] { list.run(start); });
      got.screen = whole_screen();
    } else {
      press_script(ends ? keys : keys + "\x1b\x1b"); // a box may be up
      got.result = list.run(start);
      got.bar = list.current;
    }
  }
  return got;
}

run_of_list run_row_list(const std::vector<std::string> &rows, int32_t start,
                         const std::string &keys, bool ends) {
  run_of_list got;
  for (bool ended : {false, true}) {
    if (ends && !ended)
      continue;
    headless_reset();
    int made = 0;
    row_menu list(
        static_cast<int32_t>(rows.size()),
        [&](int32_t row, std::string &text) {
          made++;
          text += rows[static_cast<size_t>(row)];
        },
        21, 6, 59, 20, 4, 7, 12, footer, 26);
    list.vnum_of = [&](int32_t row) {
      return std::stoi(rows[static_cast<size_t>(row)].substr(1));
    };
    list.searches_rows = true;
    list.draw();
    if (!ended) {
      press_script(keys);
      leave_waiting([&] { list.run(start); });
      got.screen = whole_screen();
      got.rows_made = made;
    } else {
      press_script(ends ? keys : keys + "\x1b\x1b"); // a box may be up
      got.result = list.run(start);
      got.bar = list.current;
    }
  }
  return got;
}

TEST(row_menu, shows_and_answers_as_an_s_menu) {
  const struct {
    const char *keys;
    bool ends;
  } scripts[] = {
      {"", false},           {"{down}{down}{up}", false},
      {"{pgdn}{pgdn}", false}, {"{end}{up}{up}", false},
      {"{end}{home}", false}, {"{pgdn}{pgup}", false},
      {"30", false},         {"3049", false},
      {"304\b", false},      {"/mayor\r", false},
      {"/guard\rn", false},  {"/nothing\r ", false},
      {"{end}{down}", false}, {"{home}{up}", false},
      {"3021\r", true},      {"{pgdn}\r", true},
      {"c", true},
  };
  for (int count : {0, 3, 13, 40})
    for (const auto &script : scripts)
      for (int16_t start : {0, 5}) {
        const char *keys = script.keys;
        if (start > 0 && start >= count)
          continue;
        SCOPED_TRACE(std::to_string(count) + " rows, keys \"" + keys +
                     "\", start " + std::to_string(start));
        std::vector<std::string> rows = numbered_rows(count);
        run_of_list text = run_text_list(rows, start, keys, script.ends);
        run_of_list made = run_row_list(rows, start, keys, script.ends);
        EXPECT_TRUE(same_cells(made.screen, text.screen));
        EXPECT_EQ(made.result, text.result);
        EXPECT_EQ(made.bar, text.bar);
        // Without a search only the rows that came into view were made.
        if (std::string(keys).find('/') == std::string::npos) {
          EXPECT_LE(made.rows_made, 11 * 4);
        }
      }
}

TEST(row_menu, passes_the_area_keys) {
  struct {
    const char *keys;
    int32_t result;
  } const cases[] = {
      {"\x1a", menu_undo_key},
      {"\x19", menu_redo_key},
      {"\x1b", -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keys);
    headless_reset();
    row_menu list(
        5, [](int32_t row, std::string &text) { text += std::to_string(row); },
        21, 6, 59, 20, 4, 7, 12, footer, 26);
    list.passes_area_keys = true;
    list.draw();
    press_script(c.keys);
    EXPECT_EQ(list.run(0), c.result);
  }
}

// Rows past 32,767: End and Enter reach the last of 40,000, whose row the
// window makes without the others.
TEST(row_menu, counts_rows_in_32_bits) {
  headless_reset();
  int made = 0;
  row_menu list(
      40000,
      [&](int32_t row, std::string &text) {
        made++;
        text += "#" + std::to_string(row) + ": a reset";
      },
      11, 6, 70, 20, 1, 7, 9, footer, 25);
  list.draw();
  press_script("{end}\r");
  EXPECT_EQ(list.run(0), 39999);
  EXPECT_LT(made, 40);
  EXPECT_NE(headless_screen_text().find("#39999: a reset"), std::string::npos);
}

} // namespace
