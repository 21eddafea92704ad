/*
 * Turns the area's raw texts into XML-safe UTF-8 and appends formatted output to a growing
 * document. A text is decoded to code points, cleaned and then escaped; add_format itself escapes
 * nothing, so a text needs xml_escaped before it goes in.
 */
#include "area/svg_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/cp437.h"

std::vector<uint32_t> text_characters(const char *text) {
  std::vector<uint32_t> characters;
  if (text == nullptr)
    return characters;
  std::vector<uint32_t> decoded = text_code_points(text, strlen(text));
  for (uint32_t code : decoded) {
    // Tabs and line breaks become blanks too; each code gives exactly one character.
    if (code < 0x20 || code == 0x7f)
      code = ' ';
    else if (code == 0xfffe || code == 0xffff)
      code = 0xfffd;
    characters.push_back(code);
  }
  return characters;
}

std::string escaped_characters(const std::vector<uint32_t> &characters) {
  std::string out;
  for (uint32_t code : characters) {
    switch (code) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&apos;";
      break;
    default:
      append_utf8(out, code);
    }
  }
  return out;
}

std::string xml_escaped(const char *text) {
  return escaped_characters(text_characters(text));
}

void svg_text::add_format(const char *format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  int length = vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (length < 0)
    return;
  // The length leaves out the terminator: 511 still fits, 512 would be cut.
  if (static_cast<size_t>(length) < sizeof buffer) {
    out.append(buffer, static_cast<size_t>(length));
    return;
  }
  std::string long_text(static_cast<size_t>(length) + 1, '\0');
  // The first vsnprintf used up args, so the list is started again.
  va_start(args, format);
  vsnprintf(&long_text[0], long_text.size(), format, args);
  va_end(args);
  // Drops the terminator's extra byte.
  long_text.resize(static_cast<size_t>(length));
  out += long_text;
}
