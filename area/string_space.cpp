#include "area/string_space.h"

#include <algorithm>
#include <cstring>

namespace {

// The hash buckets of the server's texts: by length, the last bucket
// holding every longer one.
const int64_t hash_buckets = 1024;

} // namespace

bool server_string_space::full() const {
  return used_bytes + pointer_size > block_size - margin;
}

std::string server_string_space::key_of(const std::string &text) {
  // The bucket counts the pointer before the text.
  int64_t bucket = std::min<int64_t>(
      hash_buckets - 1, pointer_size + static_cast<int64_t>(text.size()));
  std::string key;
  key += static_cast<char>(bucket & 0xFF);
  key += static_cast<char>(bucket >> 8);
  key += text[0];
  key.append(text.c_str() + 1, strlen(text.c_str() + 1));
  return key;
}

void server_string_space::read(const std::string &file, const text_span &text) {
  used_before = used_bytes;
  written = 0;
  overrun = false;
  size_t entry = none;
  bool inside =
      text.start >= 0 && static_cast<uint64_t>(text.start) + text.length <
                             static_cast<uint64_t>(file.size());
  if (inside && text.length > 0) {
    std::string kept;
    kept.reserve(text.length);
    const char *bytes = file.data() + text.start;
    for (uint32_t i = 0; i < text.length; i++) {
      if (bytes[i] == '\r')
        continue;
      kept += bytes[i];
      if (bytes[i] == '\n')
        kept += '\r';
    }
    // The text, its terminator and the pointer before it go into the
    // block as they are read, whether or not an equal one is found.
    written = pointer_size + static_cast<int64_t>(kept.size()) + 1;
    overrun = used_bytes + written > block_size;
    entry = keep(std::move(kept));
  }
  switch (text.what) {
  case text_span::kind::mobile_long:
    mobile_long = entry;
    break;
  case text_span::kind::mobile_look:
    change_first_letter(mobile_long, true);
    change_first_letter(entry, true);
    mobile_long = none;
    break;
  case text_span::kind::object_short:
    object_short = entry;
    break;
  case text_span::kind::object_long:
    object_long = entry;
    break;
  case text_span::kind::object_action:
    change_first_letter(object_short, false);
    change_first_letter(object_long, true);
    object_short = object_long = none;
    break;
  default:
    break;
  }
}

size_t server_string_space::keep(std::string text) {
  std::string key = key_of(text);
  auto found = by_key.find(key);
  if (found != by_key.end() && !found->second.empty())
    return found->second.back();
  used_bytes += pointer_size + static_cast<int64_t>(text.size()) + 1;
  entries.push_back(std::move(text));
  by_key[key].push_back(entries.size() - 1);
  return entries.size() - 1;
}

void server_string_space::change_first_letter(size_t entry, bool to_upper) {
  if (entry == none)
    return;
  std::string &text = entries[entry];
  char first = text[0];
  char changed = first;
  if (to_upper && first >= 'a' && first <= 'z')
    changed = static_cast<char>(first - 'a' + 'A');
  if (!to_upper && first >= 'A' && first <= 'Z')
    changed = static_cast<char>(first - 'A' + 'a');
  if (changed == first)
    return;
  std::vector<size_t> &old_list = by_key[key_of(text)];
  old_list.erase(std::find(old_list.begin(), old_list.end(), entry));
  text[0] = changed;
  std::vector<size_t> &new_list = by_key[key_of(text)];
  new_list.insert(std::lower_bound(new_list.begin(), new_list.end(), entry),
                  entry);
}

std::string with_thousands(int64_t number) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  std::string text;
  for (size_t i = 0; i < digits.size(); i++) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      text += ',';
    text += digits[i];
  }
  return number < 0 ? "-" + text : text;
}
