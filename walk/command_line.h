// Splitting a typed walk-through line into its command word and argument,
// and matching the word against the command table.
#ifndef AREAFORGE_WALK_COMMAND_LINE_H
#define AREAFORGE_WALK_COMMAND_LINE_H

// The table in its order; the order decides what an abbreviation means.
enum walk_command {
  command_none = -1,
  command_down,
  command_east,
  command_goto,
  command_help,
  command_kill,
  command_look,
  command_medit,
  command_mload,
  command_mpurge,
  command_north,
  command_oedit,
  command_oload,
  command_opurge,
  command_poke,
  command_quit,
  command_rcreate,
  command_redit,
  command_south,
  command_up,
  command_west,
};

const int command_word_length = 7;

// Splits the line in place: the command word (at most 7 characters) goes
// to the caller's buffer and the argument moves to the front of the line.
// A word longer than 7 characters is cut and leaves no argument.
void split_command_line(char *line, char word[command_word_length + 1]);

// The first table word that begins with the word in small letters;
// command_none for an empty word or no match.
walk_command match_command(const char *word);

#endif
