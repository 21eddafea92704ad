// A number field: one row gives the value shown and the key that retypes
// it, on an int16 or an int32, and its place is checked when it is built.
#include <cstdint>
#include <vector>

#include "editors/editor_screen.h"
#include "editors/window_screen.h"
#include "tests/editors/editor_fixture.h"

namespace {

// The entry blanks two cells more than an unsigned field's digits, three
// more than a signed one's; all of them stand on the screen.
static_assert(editor_parts::fits_screen(false, 1, 77, 80, 2), "");
static_assert(!editor_parts::fits_screen(false, 1, 78, 80, 2), "");
static_assert(editor_parts::fits_screen(true, 25, 74, 80, 4), "");
static_assert(!editor_parts::fits_screen(true, 25, 75, 80, 4), "");
static_assert(!editor_parts::fits_screen(false, 0, 1, 10, 2), "");
static_assert(!editor_parts::fits_screen(false, 26, 1, 10, 2), "");
static_assert(!editor_parts::fits_screen(false, 5, 0, 10, 2), "");
static_assert(!editor_parts::fits_screen(false, 5, 10, 81, 2), "");
static_assert(!editor_parts::fits_screen(false, 5, 10, 9, 2), "");
static_assert(!editor_parts::fits_screen(false, 5, 10, 20, 0), "");

struct two_numbers {
  int16_t narrow;
  int32_t wide;
};

constexpr number_field<two_numbers> two_fields[] = {
    unsigned_field('1', &two_numbers::narrow, 3, 10, 20, 3, 0, 500),
    signed_field('2', &two_numbers::wide, 4, 10, 20, 4, -5000, 40000),
};

const key_action<two_numbers> two_keys[] = {
    leave_key<two_numbers>(key_escape, editor_keep),
};

const editor_screen<two_numbers> two_screen =
    make_window_screen(two_fields, two_keys, 8, 15);

static_assert(two_fields[1].wide_number == &two_numbers::wide, "");
static_assert(two_fields[1].number == nullptr, "");

class number_field_test : public editor_test {
protected:
  int16_t run(two_numbers &numbers, std::vector<int> keys) {
    keys.push_back(key_escape);
    press(keys);
    int16_t result = run_editor_keys(numbers, two_screen);
    EXPECT_EQ(headless_keys_left(), 0);
    return result;
  }
};

TEST_F(number_field_test, both_widths_show_at_their_place) {
  two_numbers numbers = {42, 100000};
  EXPECT_EQ(run(numbers, {}), editor_keep);
  expect_value(10, 3, 20, "42");
  expect_value(10, 4, 20, "100000");
}

TEST_F(number_field_test, keys_type_at_the_place_and_limit) {
  struct {
    std::vector<int> keys;
    int16_t narrow;
    int32_t wide;
  } cases[] = {
      {{'1', '7', '7', '7', key_enter}, 500, 100000},
      {{'1', '1', '2', key_enter}, 12, 100000},
      {{'2', '-', '9', '9', '9', '9', key_enter}, 42, -5000},
      {{'2', '3', '0', '0', '0', key_enter}, 42, 3000},
      // Left at once, a wide value stays as it was read.
      {{'2', key_enter}, 42, 100000},
  };
  for (const auto &c : cases) {
    fresh_screen();
    two_numbers numbers = {42, 100000};
    run(numbers, c.keys);
    EXPECT_EQ(numbers.narrow, c.narrow);
    EXPECT_EQ(numbers.wide, c.wide);
  }
}

} // namespace
