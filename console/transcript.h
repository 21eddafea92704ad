// Internal to the console layer: the record of plain output kept for tests.
#ifndef AREAFORGE_TRANSCRIPT_H
#define AREAFORGE_TRANSCRIPT_H

#include <string>

void transcript_enable(bool enable);
const std::string &transcript_text();
// Blank screen, colour 7, hidden cursor, nothing pending.
void console_reset_state();

#endif
