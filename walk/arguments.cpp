/*
 * Takes words one by one off the front of the text in scratch_buffer and compares words with
 * keyword lists and direction names. Each word is copied out before the remaining text moves to
 * the front, where the next call finds it. Whatever else writes to the buffer between two calls
 * overwrites the words not yet taken.
 */
#include "walk/arguments.h"

#include <cctype>
#include <cstring>

#include "area/texts.h"
#include "ui/util_class.h"

bool is_white_space(char c) {
  return is_blank(static_cast<unsigned char>(c));
}

const char *argument_text() {
  return scratch_buffer;
}
bool argument_empty() {
  return scratch_buffer[0] == '\0';
}
void empty_argument() {
  scratch_buffer[0] = '\0';
}

namespace {

// Counts beyond this find nothing in any room, so they need not grow.
const int largest_count = 1000000;

void drop_front_of_argument(size_t length) {
  size_t total = strlen(scratch_buffer);
  if (length >= total) {
    scratch_buffer[0] = '\0';
    return;
  }
  // The ranges overlap, which memcpy does not allow; the + 1 brings the terminating NUL along.
  memmove(scratch_buffer, scratch_buffer + length, total - length + 1);
}

} // namespace

bool take_argument_word(std::string &word, int &count) {
  word.clear();
  count = 1;
  if (argument_empty() || is_white_space(scratch_buffer[0]))
    return false;
  size_t length = 0;
  while (scratch_buffer[length] != '\0' &&
         !is_white_space(scratch_buffer[length]))
    length++;
  // After "a  b" gives up "a", the argument is " b", and the next call returns false because of
  // the leading space.
  word.assign(scratch_buffer, length);
  // Exactly one separator goes with the word; further white space stays.
  drop_front_of_argument(scratch_buffer[length] == '\0' ? length : length + 1);

  size_t digits = 0;
  int number = 0;
  while (digits < word.size() &&
         isdigit(static_cast<unsigned char>(word[digits]))) {
    number = number * 10 + (word[digits] - '0');
    // Limiting the number at each digit keeps the next multiplication by ten within an int,
    // however many digits are typed.
    if (number > largest_count)
      number = largest_count;
    digits++;
  }
  // "3.sword" becomes "sword" with count 3, and ".sword" has count 1. Without a dot the digits
  // stay part of the word, so "12" is the word "12" with count 1.
  if (digits < word.size() && word[digits] == '.') {
    count = number == 0 ? 1 : number;
    word.erase(0, digits + 1);
  }
  return true;
}

bool keyword_match(const char *word, const char *list) {
  if (word == nullptr || *word == '\0' || list == nullptr || *list == '\0')
    return false;
  // Spaces around both texts make find match whole words only: "sword" is found in "long sword"
  // but not in "longsword".
  std::string lowered = " ";
  for (const char *p = list; *p != '\0'; p++)
    lowered.push_back(
        static_cast<char>(tolower(static_cast<unsigned char>(*p))));
  lowered.push_back(' ');
  std::string wanted = " ";
  wanted += word;
  wanted.push_back(' ');
  return lowered.find(wanted) != std::string::npos;
}

int direction_of_word(const char *word) {
  static const char *const short_words[6] = {"n", "e", "s", "w", "u", "d"};
  static const char *const long_words[6] = {"north", "east", "south",
                                            "west",  "up",   "down"};
  for (int direction = 0; direction < 6; direction++)
    if (strcmp(word, short_words[direction]) == 0 ||
        strcmp(word, long_words[direction]) == 0)
      return direction;
  return -1;
}
