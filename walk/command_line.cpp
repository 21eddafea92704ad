/*
 * Cuts a typed line into a command word and an argument, then looks the word up in an ordered
 * table by its beginning. The argument stays in the line's own buffer, while the word goes to a
 * separate one, short enough for match_command to accept.
 */
#include "walk/command_line.h"

#include <cctype>
#include <cstring>

#include "walk/arguments.h"
#include "walk/commands.h"

namespace {

// In this order: an abbreviation means the first word it begins.
const walk_command command_table[] = {
    {"down", down_command},       {"east", east_command},
    {"goto", goto_command},       {"help", help_command},
    {"kill", kill_command},       {"look", look_command},
    {"medit", medit_command},     {"mload", mload_command},
    {"mpurge", mpurge_command},   {"map", map_command},
    {"north", north_command},     {"oedit", oedit_command},
    {"oload", oload_command},     {"opurge", opurge_command},
    {"poke", poke_command},       {"quit", quit_command},
    {"rcreate", rcreate_command}, {"redit", redit_command},
    {"south", south_command},     {"up", up_command},
    {"west", west_command},
};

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
    // "  look  sword" leaves "sword" in the line. White space after the argument is kept, and
    // "look " leaves an empty line because only the NUL is moved.
    memmove(line, p, strlen(p) + 1);
  } else {
    line[0] = '\0';
  }
}

const walk_command *match_command(const char *word) {
  char lowered[command_word_length + 1];
  size_t length = strlen(word);
  // The limit keeps the copy below, NUL included, within lowered.
  if (length == 0 || length > command_word_length)
    return nullptr;
  for (size_t i = 0; i <= length; i++)
    lowered[i] =
        static_cast<char>(tolower(static_cast<unsigned char>(word[i])));
  // Only the typed length is compared: "m" finds medit, "ma" map and "mp" mpurge. "looks" finds
  // nothing, since its last letter meets the NUL of "look".
  for (const walk_command &entry : command_table)
    if (strncmp(entry.name, lowered, length) == 0)
      return &entry;
  return nullptr;
}
