// Spells in object values: the picker and the name display over
// SPELLS.LST, read afresh at every use.
#ifndef AREAFORGE_SPELL_PICKER_H
#define AREAFORGE_SPELL_PICKER_H

#include <cstdint>
#include <vector>

// The spell list shows at most this many lines, "(None)" included.
const int most_spell_lines = 270;

// Chooses a spell in a list of "(None)" and the spells of the file, the
// bar on the current one. Spells marked 'N' are left out unless allowed.
// Gives back the chosen number, -1 for "(None)", or the current number on
// Esc or when the file cannot be read (after saying so).
int16_t pick_spell(int16_t current, bool allow_marked_n);

// Prints the spell's name over the columns of the row: "(None)" for 0 or
// less, "(Unknown - %i)" when the file does not list it or cannot be read.
void show_spell(int16_t number, int16_t left, int16_t row, int16_t right,
                int16_t attribute);

// The numbers of every spell of the file, whatever its letter; false when
// the file cannot be read.
bool read_spell_numbers(std::vector<int16_t> &numbers);

#endif
