// The read-back property of the area files, shared by the fuzzer and the
// regression tests: whatever the reader accepts, the post-load sorts and
// the writer turn into a file that reads back, and when the vnums are
// unique, writing that again gives the same bytes. A file the reader
// refuses leaves the lists as they were (empty).
#ifndef AREAFORGE_FUZZ_READ_BACK_H
#define AREAFORGE_FUZZ_READ_BACK_H

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "area/area_class.h"
#include "area/area_file.h"
#include "area/lifecycle.h"
#include "area/records.h"
#include "area/tokenizer.h"

namespace read_back {

inline bool lists_empty(const area_class &area) {
  return area.area_string == nullptr && mob_list == nullptr &&
         obj_list == nullptr && room_list == nullptr && help_list == nullptr &&
         mob_resets == nullptr && obj_resets == nullptr &&
         put_resets == nullptr && door_resets == nullptr &&
         random_resets == nullptr;
}

template <typename record> bool vnums_unique(record *head) {
  std::set<int16_t> seen;
  for (; head != nullptr; head = head->next)
    if (!seen.insert(head->vnum).second)
      return false;
  return true;
}

// Reads the bytes as a loaded file, then does what a load does next.
inline bool load(area_class &area, const std::string &bytes,
                 parse_failure &failure) {
  // An empty buffer is no stream for fmemopen.
  FILE *stream = bytes.empty() ? fopen("/dev/null", "r")
                               : fmemopen(const_cast<char *>(bytes.data()),
                                          bytes.size(), "r");
  if (stream == nullptr)
    abort();
  current_line = 1;
  bool read = read_area_file(area, stream, failure);
  fclose(stream);
  if (!read)
    return false;
  int16_t hundred = 0;
  if (!most_common_hundred(hundred) || hundred < 0)
    hundred = 0;
  area.area_number = hundred;
  sort_by_vnum(mob_list);
  sort_by_vnum(obj_list);
  sort_by_vnum(room_list);
  return true;
}

inline bool render(area_class &area, std::string &text) {
  char *data = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&data, &size);
  if (stream == nullptr)
    abort();
  bool written = write_area_stream(area, stream);
  fclose(stream);
  text.assign(data, size);
  free(data);
  return written;
}

inline std::string where_they_differ(const std::string &a,
                                     const std::string &b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at])
    at++;
  size_t from = at < 40 ? 0 : at - 40;
  return "first written: \"" + a.substr(from, 80) + "\"\nsecond written: \"" +
         b.substr(from, 80) + "\"";
}

// A shop or special line kept because it came before its mobile (a
// later #MOBILES block: the server refuses such a file) attaches when the
// file is read again, mobiles first; the bytes then rightly differ.
inline bool kept_before_its_mobile() {
  for (const kept_shop_line *kept = kept_shops; kept != nullptr;
       kept = kept->next) {
    const mob_class *mob = find_mob(kept->keeper);
    if (mob != nullptr && mob->shop == nullptr)
      return true;
  }
  for (const kept_special_line *kept = kept_specials; kept != nullptr;
       kept = kept->next) {
    const mob_class *mob = find_mob(kept->vnum);
    if (mob != nullptr && mob->special_function == nullptr &&
        kept->name != nullptr && *kept->name != '\0')
      return true;
  }
  return false;
}

// "" when the property holds for the file, else what broke it. Leaves no
// area open.
inline std::string check(const std::string &bytes) {
  area_class area;
  parse_failure failure;
  if (!load(area, bytes, failure)) {
    bool empty = lists_empty(area);
    area.close_area();
    return empty ? "" : "a refused file left records behind";
  }
  bool settled = vnums_unique(mob_list) && vnums_unique(obj_list) &&
                 vnums_unique(room_list) && !kept_before_its_mobile();
  std::string first;
  if (!render(area, first)) {
    area.close_area();
    return "the writer failed";
  }
  area.close_area();
  if (!load(area, first, failure)) {
    area.close_area();
    return "the written file does not read back: " + failure.message +
           " on line " + std::to_string(failure.line) + "\n" + first;
  }
  std::string second;
  bool written = render(area, second);
  area.close_area();
  if (!written)
    return "the writer failed on the file read back";
  if (settled && first != second)
    return "writing the file read back gives other bytes\n" +
           where_they_differ(first, second);
  return "";
}

} // namespace read_back

#endif
