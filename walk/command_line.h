// Splitting a typed walk-through line into its command word and argument,
// and matching the word against the command table.
#ifndef AREAFORGE_WALK_COMMAND_LINE_H
#define AREAFORGE_WALK_COMMAND_LINE_H

#include "area/area_class.h"
#include "area/records.h"

// One entry of the command table: the word and the command it runs
// (walk/commands.h).
struct walk_command {
  const char *name;
  room_class *(*run)(area_class &area, room_class &room);
};

const int command_word_length = 7;

// Splits the line in place: the command word (at most 7 characters) goes
// to the caller's buffer and the argument moves to the front of the line.
// A word longer than 7 characters is cut and leaves no argument.
void split_command_line(char *line, char word[command_word_length + 1]);

// The first table entry whose word begins with the word in small letters;
// null for an empty word or no match.
const walk_command *match_command(const char *word);

#endif
