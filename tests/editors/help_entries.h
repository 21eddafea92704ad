// Help entries made for the tests in file order, and what the list holds.
#ifndef AREAFORGE_TESTS_HELP_ENTRIES_H
#define AREAFORGE_TESTS_HELP_ENTRIES_H

#include <cstdint>
#include <string>
#include <vector>

#include "area/records.h"

// Linked last, as the reader links what it reads.
inline help_class *add_help(int16_t level, const char *keywords,
                            const char *text = nullptr) {
  help_class *help = new help_class(level);
  unlink_node(help_list, help);
  help->next = nullptr;
  append_node(help_list, help);
  help->keywords = copy_text(keywords);
  help->text = copy_text(text);
  return help;
}

// "level keywords" for each entry, in help_list order.
inline std::vector<std::string> help_entries() {
  std::vector<std::string> found;
  for (const help_class *help = help_list; help != nullptr; help = help->next)
    found.push_back(std::to_string(help->level) + " " +
                    text_or_empty(help->keywords));
  return found;
}

#endif
