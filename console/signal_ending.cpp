#include "console/signal_ending.h"

namespace {

signal_ending_action ending_action = nullptr;

} // namespace

void console_set_signal_ending(signal_ending_action action) {
  ending_action = action;
}

std::string console_run_signal_ending(int signal_number) {
  signal_ending_action action = ending_action;
  // A second signal while the first one's work runs must not start it
  // again.
  ending_action = nullptr;
  return action == nullptr ? std::string() : action(signal_number);
}
