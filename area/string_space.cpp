#include "area/string_space.h"

#include <algorithm>
#include <cstring>

namespace {

// The hash buckets of the server's texts: by length, the last bucket
// holding every longer one.
const int64_t hash_buckets = 1024;

const uint64_t seeds[4] = {0xa0761d6478bd642fULL, 0xe7037ed1a0b428dbULL,
                           0x8ebc6af09c88c6e3ULL, 0x589965cc75374cc3ULL};

uint64_t load(const char *p) {
  uint64_t value;
  memcpy(&value, p, sizeof value);
  return value;
}

uint64_t load4(const char *p) {
  uint32_t value;
  memcpy(&value, p, sizeof value);
  return value;
}

uint64_t multiply_fold(uint64_t a, uint64_t b) {
  __uint128_t product = static_cast<__uint128_t>(a) * b;
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

uint64_t finish(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  return h ^ (h >> 33);
}

// A text hashed as one sequence of bytes followed, when line_break_after
// is set, by one "\n": the hash is of the bytes before a last "\n" and
// whether there is one, so that a text whose line break the writer adds
// hashes as the same text read from a file. Every load stays within the
// bytes (the last ones overlap the ones before).
uint64_t hash_text(const char *p, size_t length, bool line_break_after) {
  if (!line_break_after && length > 0 && p[length - 1] == '\n') {
    length--;
    line_break_after = true;
  }
  uint64_t a = seeds[0] ^ length ^ (line_break_after ? seeds[3] : 0);
  uint64_t b = seeds[1];
  if (length > 32) {
    size_t done = 0;
    while (length - done > 32) {
      a ^= multiply_fold(load(p + done) ^ seeds[0],
                         load(p + done + 8) ^ seeds[1]);
      b ^= multiply_fold(load(p + done + 16) ^ seeds[2],
                         load(p + done + 24) ^ seeds[3]);
      a = (a << 23) | (a >> 41);
      done += 32;
    }
    const char *last = p + length - 32;
    a ^= multiply_fold(load(last) ^ seeds[2], load(last + 8) ^ seeds[3]);
    b ^= multiply_fold(load(last + 16) ^ seeds[0], load(last + 24) ^ seeds[1]);
  } else if (length >= 16) {
    a ^= multiply_fold(load(p) ^ seeds[2], load(p + 8) ^ seeds[3]);
    b ^= multiply_fold(load(p + length - 16) ^ seeds[0],
                       load(p + length - 8) ^ seeds[1]);
  } else if (length >= 8) {
    a ^= multiply_fold(load(p) ^ seeds[2], load(p + length - 8) ^ seeds[3]);
  } else if (length >= 4) {
    a ^= multiply_fold(load4(p) ^ seeds[2], load4(p + length - 4) ^ seeds[3]);
  } else if (length > 0) {
    uint64_t bytes = (static_cast<uint64_t>(static_cast<unsigned char>(p[0]))
                      << 16) |
                     (static_cast<uint64_t>(
                          static_cast<unsigned char>(p[length / 2]))
                      << 8) |
                     static_cast<unsigned char>(p[length - 1]);
    a ^= multiply_fold(bytes ^ seeds[2], seeds[3]);
  }
  return a ^ multiply_fold(b ^ seeds[1], seeds[3] ^ length);
}

uint64_t key_hash(uint64_t rest_hash, char first, uint16_t bucket) {
  return finish(rest_hash ^ (static_cast<uint64_t>(static_cast<unsigned char>(
                                 first)) *
                             0x9e3779b97f4a7c15ULL) ^
                (static_cast<uint64_t>(bucket) << 40));
}

size_t line_breaks(const char *p, size_t length) {
  size_t count = 0;
  for (const char *end = p + length;
       (p = static_cast<const char *>(memchr(p, '\n', end - p))) != nullptr;
       p++)
    count++;
  return count;
}

} // namespace

bool server_string_space::full() const {
  return used_bytes + pointer_size > block_size - margin;
}

void server_string_space::read(const std::string &file,
                               const text_span &text) {
  bool inside =
      text.start >= 0 && static_cast<uint64_t>(text.start) + text.length <
                             static_cast<uint64_t>(file.size());
  if (inside)
    read(file.data() + text.start, text.length, false, text.what, true);
  else
    read(nullptr, 0, false, text.what, false);
}

void server_string_space::read(const char *bytes, size_t length,
                               bool line_break_after, text_span::kind what,
                               bool may_hold_nul) {
  used_before = used_bytes;
  written = 0;
  overrun = false;
  uint32_t entry = none;
  last_group = none;
  if (length > 0 && memchr(bytes, '\r', length) == nullptr) {
    entry = keep(bytes, length, line_break_after, may_hold_nul);
  } else if (length > 0) {
    // Carriage returns never reach the block.
    std::string without;
    without.reserve(length);
    for (size_t i = 0; i < length; i++)
      if (bytes[i] != '\r')
        without.push_back(bytes[i]);
    if (!without.empty())
      entry = keep(without.data(), without.size(), line_break_after,
                   may_hold_nul);
  }
  if (entry != none)
    last_group = entries[entry].group;
  after_text(entry, what);
}

// The server's changes in place once a record's texts are read.
void server_string_space::after_text(uint32_t entry, text_span::kind what) {
  switch (what) {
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

// The rest of a kept key against a text's: the same bytes, the line break
// after them included.
bool same_rest(const char *kept, size_t kept_length, const char *rest,
               size_t rest_length, bool line_break_after) {
  size_t extra = line_break_after ? 1 : 0;
  return kept_length == rest_length + extra &&
         memcmp(kept, rest, rest_length) == 0 &&
         (extra == 0 || kept[rest_length] == '\n');
}

void server_string_space::read_text(const char *text, bool line_break_after,
                                    text_span::kind what) {
  if (*text == '\0') {
    read(text, 0, false, what, false);
    return;
  }
  // The text met lately that it may be: compared up to its end, so that
  // its length is not counted first. A kept text holds no carriage
  // return, so an equal one has none either.
  uint32_t held =
      recent_text[recent_text_slot(text[0], line_break_after, what)];
  if (held != none) {
    const key &of = groups[held].of;
    size_t rest = of.rest_length;
    bool equal = !of.truncated && of.first == text[0];
    if (equal && line_break_after)
      equal = rest > 0 && of.rest[rest - 1] == '\n' &&
              strncmp(text + 1, of.rest, rest - 1) == 0 && text[rest] == '\0';
    else if (equal)
      equal = strncmp(text + 1, of.rest, rest) == 0 && text[rest + 1] == '\0';
    if (equal && !groups[held].entries.empty()) {
      size_t logical = 1 + rest;
      size_t length = line_break_after ? rest : logical;
      used_before = used_bytes;
      written = 0;
      overrun = false;
      if (used_bytes + pointer_size + 2 * static_cast<int64_t>(logical) + 1 >
          block_size) {
        written = pointer_size +
                  static_cast<int64_t>(logical + line_breaks(text, length) +
                                       (line_break_after ? 1 : 0)) +
                  1;
        overrun = used_bytes + written > block_size;
      }
      after_text(groups[held].entries.back(), what);
      return;
    }
  }
  read(text, strlen(text), line_break_after, what, false);
  if (last_group != none)
    recent_text[recent_text_slot(text[0], line_break_after, what)] =
        last_group;
}

size_t server_string_space::recent_text_slot(char first, bool line_break_after,
                                             text_span::kind what) {
  return (static_cast<unsigned char>(first) * 7u +
          static_cast<unsigned>(what) * 2u + (line_break_after ? 1u : 0u)) %
         recent_slots;
}

uint32_t server_string_space::keep(const char *bytes, size_t length,
                                   bool line_break_after, bool may_hold_nul) {
  size_t logical = length + (line_break_after ? 1 : 0);
  // The block holds the text with each line break doubled; its length is
  // counted only where it matters: for the bucket of a short text, for a
  // text not kept yet, and near the end of the block.
  int64_t stored = -1;
  auto stored_length = [&]() {
    if (stored < 0)
      stored = static_cast<int64_t>(logical + line_breaks(bytes, length) +
                                    (line_break_after ? 1 : 0));
    return stored;
  };
  // The server compares the rest only up to its first NUL.
  key wanted;
  wanted.first = bytes[0];
  wanted.rest = bytes + 1;
  wanted.rest_length = length - 1;
  wanted.line_break_after = line_break_after;
  wanted.truncated = false;
  const void *nul =
      may_hold_nul ? memchr(wanted.rest, '\0', wanted.rest_length) : nullptr;
  if (nul != nullptr) {
    wanted.rest_length = static_cast<const char *>(nul) - wanted.rest;
    wanted.line_break_after = false;
    wanted.truncated = true;
  }
  // A text met again (most texts of a large area are) is found among the
  // keys met lately by its length and its first and last bytes, without
  // its hash; equal bytes have an equal bucket.
  size_t recent_slot = 0;
  uint32_t found = none;
  if (!wanted.truncated) {
    unsigned char last = static_cast<unsigned char>(
        wanted.line_break_after ? '\n'
        : wanted.rest_length > 0 ? wanted.rest[wanted.rest_length - 1]
                                 : wanted.first);
    recent_slot = (wanted.rest_length * 0x9e37u ^
                   static_cast<unsigned char>(wanted.first) * 31u ^
                   last * 131u ^ (wanted.line_break_after ? 0x5bd1u : 0u)) %
                  recent_slots;
    uint32_t held = recent[recent_slot];
    if (held != none) {
      const key &of = groups[held].of;
      if (!of.truncated && of.first == wanted.first &&
          same_rest(of.rest, of.rest_length, wanted.rest, wanted.rest_length,
                    wanted.line_break_after))
        found = held;
    }
  }
  uint64_t rest_hash = 0;
  if (found == none) {
    int64_t bucket = hash_buckets - 1;
    if (pointer_size + static_cast<int64_t>(logical) < hash_buckets - 1)
      bucket =
          std::min<int64_t>(hash_buckets - 1, pointer_size + stored_length());
    wanted.bucket = static_cast<uint16_t>(bucket);
    rest_hash = hash_text(wanted.rest, wanted.rest_length,
                          wanted.line_break_after);
    wanted.hash = key_hash(rest_hash, wanted.first, wanted.bucket);
    found = find_group(wanted);
    if (found != none && !wanted.truncated)
      recent[recent_slot] = found;
  }
  // The text goes into the block as it is read, whether or not an equal
  // one is found.
  if (found == none || used_bytes + pointer_size +
                               2 * static_cast<int64_t>(logical) + 1 >
                           block_size) {
    written = pointer_size + stored_length() + 1;
    overrun = used_bytes + written > block_size;
  }
  if (found != none && !groups[found].entries.empty())
    return groups[found].entries.back();
  if (found != none) {
    // An empty group: its key, hash and bucket as they were made.
    wanted.bucket = groups[found].of.bucket;
    rest_hash = groups[found].rest_hash;
  }
  used_bytes += pointer_size + stored_length() + 1;
  rests.emplace_back(wanted.rest, wanted.rest_length);
  if (wanted.line_break_after)
    rests.back().push_back('\n');
  entry made;
  made.first = wanted.first;
  made.bucket = wanted.bucket;
  made.rest = &rests.back();
  made.rest_hash = rest_hash;
  made.truncated = wanted.truncated;
  wanted.rest = made.rest->data();
  wanted.rest_length = made.rest->size();
  wanted.line_break_after = false;
  made.group = found != none ? found : group_for(wanted, rest_hash);
  entries.push_back(made);
  uint32_t index = static_cast<uint32_t>(entries.size() - 1);
  groups[made.group].entries.push_back(index);
  if (!wanted.truncated)
    recent[recent_slot] = made.group;
  return index;
}

uint32_t server_string_space::find_group(const key &wanted) const {
  if (table.empty())
    return none;
  size_t mask = table.size() - 1;
  for (size_t slot = wanted.hash & mask;; slot = (slot + 1) & mask) {
    uint32_t held = table[slot];
    if (held == 0)
      return none;
    const key &of = groups[held - 1].of;
    if (of.hash == wanted.hash && of.bucket == wanted.bucket &&
        of.first == wanted.first && of.truncated == wanted.truncated &&
        same_rest(of.rest, of.rest_length, wanted.rest, wanted.rest_length,
                  wanted.line_break_after))
      return held - 1;
  }
}

// The group of a key whose rest is kept for good; made when there is none.
uint32_t server_string_space::group_for(const key &wanted,
                                        uint64_t rest_hash) {
  uint32_t found = find_group(wanted);
  if (found != none)
    return found;
  if ((groups.size() + 1) * 2 > table.size())
    grow_table();
  groups.push_back(group{wanted, rest_hash, {}});
  size_t mask = table.size() - 1;
  size_t slot = wanted.hash & mask;
  while (table[slot] != 0)
    slot = (slot + 1) & mask;
  table[slot] = static_cast<uint32_t>(groups.size());
  return static_cast<uint32_t>(groups.size() - 1);
}

void server_string_space::grow_table() {
  std::vector<uint32_t> larger(table.empty() ? 1024 : table.size() * 2, 0);
  size_t mask = larger.size() - 1;
  for (uint32_t held : table) {
    if (held == 0)
      continue;
    size_t slot = groups[held - 1].of.hash & mask;
    while (larger[slot] != 0)
      slot = (slot + 1) & mask;
    larger[slot] = held;
  }
  table.swap(larger);
}

void server_string_space::change_first_letter(uint32_t index, bool to_upper) {
  if (index == none)
    return;
  entry &changing = entries[index];
  char first = changing.first;
  char changed = first;
  if (to_upper && first >= 'a' && first <= 'z')
    changed = static_cast<char>(first - 'a' + 'A');
  if (!to_upper && first >= 'A' && first <= 'Z')
    changed = static_cast<char>(first - 'A' + 'a');
  if (changed == first)
    return;
  std::vector<uint32_t> &old_list = groups[changing.group].entries;
  old_list.erase(std::find(old_list.begin(), old_list.end(), index));
  key moved;
  moved.bucket = changing.bucket;
  moved.first = changed;
  moved.rest = changing.rest->data();
  moved.rest_length = changing.rest->size();
  moved.line_break_after = false;
  moved.truncated = changing.truncated;
  moved.hash = key_hash(changing.rest_hash, changed, changing.bucket);
  changing.first = changed;
  changing.group = group_for(moved, changing.rest_hash);
  std::vector<uint32_t> &new_list = groups[changing.group].entries;
  new_list.insert(std::lower_bound(new_list.begin(), new_list.end(), index),
                  index);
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
