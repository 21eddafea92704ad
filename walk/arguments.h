// The argument of a walk-through command line and the words taken from it.
// The argument lives at the front of scratch_buffer, as the command loop
// leaves it after the split; words are copied out, because printing names
// from the list files reuses that buffer.
#ifndef AREAFORGE_WALK_ARGUMENTS_H
#define AREAFORGE_WALK_ARGUMENTS_H

#include <string>

#include "area/records.h"

bool is_white_space(char c);

const char *argument_text();
bool argument_empty();
void empty_argument();

// Takes the next word off the front of the argument. A leading "N." (digits
// or none) is the count, 0 counting as 1; without it the count is 1. False
// when the argument is empty or begins with white space.
bool take_argument_word(std::string &word, int &count);

// True when both texts are present and the word stands as a whole word in
// the list lowered to small letters. The word itself is not lowered.
bool keyword_match(const char *word, const char *list);

// 0 north .. 5 down for the twelve direction words (exact, lower case),
// otherwise -1.
int direction_of_word(const char *word);

#endif
