// Work the program does on its way out when a signal ends it (a dropped
// connection, a kill): the terminal backend notices the signal in its key
// wait and runs the action there, in normal context, before it gives the
// terminal back. The action may write files but must not draw: the
// terminal may be gone. What it returns (a line, or "" for none) goes to
// standard error once the terminal is restored.
#ifndef AREAFORGE_SIGNAL_ENDING_H
#define AREAFORGE_SIGNAL_ENDING_H

#include <string>

typedef std::string (*signal_ending_action)(int signal_number);

// Null removes it.
void console_set_signal_ending(signal_ending_action action);
// Runs the action at most once; "" when there is none or it already ran.
std::string console_run_signal_ending(int signal_number);

#endif
