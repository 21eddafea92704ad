#include "walk/command_line.h"

#include <cctype>
#include <cstring>

#include "walk/arguments.h"

namespace {

const char *const command_table[] = {
    "down",  "east",    "goto",  "help",  "kill",  "look",   "medit",
    "mload", "mpurge",  "north", "oedit", "oload", "opurge", "poke",
    "quit",  "rcreate", "redit", "south", "up",    "west"};

} // namespace

void split_command_line(char *line, char word[command_word_length + 1]) {
  const char *p = line;
  while (*p != '\0' && is_white_space(*p))
    p++;
  int length = 0;
  while (length < command_word_length && *p != '\0' && !is_white_space(*p))
    word[length++] = *p++;
  word[length] = '\0';

  if (*p != '\0' && is_white_space(*p)) {
    while (*p != '\0' && is_white_space(*p))
      p++;
    memmove(line, p, strlen(p) + 1);
  } else {
    line[0] = '\0';
  }
}

walk_command match_command(const char *word) {
  char lowered[command_word_length + 1];
  size_t length = strlen(word);
  if (length == 0 || length > command_word_length)
    return command_none;
  for (size_t i = 0; i <= length; i++)
    lowered[i] =
        static_cast<char>(tolower(static_cast<unsigned char>(word[i])));
  int index = 0;
  for (const char *entry : command_table) {
    if (strncmp(entry, lowered, length) == 0)
      return static_cast<walk_command>(index);
    index++;
  }
  return command_none;
}
