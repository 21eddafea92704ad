#include "area/area_list_words.h"

#include "area/texts.h"

namespace {

const size_t server_word_limit = 160;

bool blank_at(const std::string &content, size_t at) {
  return is_blank(static_cast<unsigned char>(content[at]));
}

} // namespace

bool next_list_word(const std::string &content, size_t &at, int32_t &line,
                    list_word &word) {
  for (; at < content.size() && blank_at(content, at); at++)
    if (content[at] == '\n')
      line++;
  if (at >= content.size())
    return false;
  word.line = line;
  char quote = content[at] == '\'' || content[at] == '"' ? content[at] : 0;
  word.quoted = quote != 0;
  if (word.quoted)
    at++;
  // For 'a b' at the start of the content, start is 1, end is 4 and at finishes on 5, past the
  // closing quote.
  word.start = at;
  for (; at < content.size(); at++) {
    if (quote != 0 ? content[at] == quote : blank_at(content, at))
      break;
    if (content[at] == '\n')
      line++;
  }
  word.end = at;
  word.text = content.substr(word.start, word.end - word.start);
  // Tested before the closing quote is passed, so a quoted word that ends the content does not
  // count as running on.
  word.runs_on = at >= content.size();
  if (word.quoted && at < content.size())
    at++; // the closing quote
  return true;
}

bool list_word_too_long(const std::string &text) {
  return text.size() >= server_word_limit;
}

bool list_word_ends_list(const std::string &text) {
  return !list_word_too_long(text) && !text.empty() && text[0] == '$';
}

// The first fault found is the one told; an empty name has none.
list_name_fault list_name_fault_of(const std::string &name) {
  for (char c : name)
    if (is_blank(static_cast<unsigned char>(c)))
      return list_name_fault::blank;
  if (!name.empty() && (name[0] == '\'' || name[0] == '"'))
    return list_name_fault::quote;
  if (!name.empty() && name[0] == '$')
    return list_name_fault::end;
  if (!name.empty() && name[0] == '-')
    return list_name_fault::standard_input;
  if (list_word_too_long(name))
    return list_name_fault::too_long;
  return list_name_fault::none;
}
