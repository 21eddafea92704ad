#include "area/svg_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/cp437.h"

std::vector<uint32_t> text_characters(const char *text) {
  std::vector<uint32_t> characters;
  if (text == nullptr)
    return characters;
  const unsigned char *bytes = reinterpret_cast<const unsigned char *>(text);
  size_t size = strlen(text);
  std::vector<uint32_t> decoded;
  bool utf8 = true;
  for (size_t i = 0; i < size && utf8;) {
    unsigned char c = bytes[i];
    size_t length = c < 0x80                 ? 1
                    : c >= 0xc2 && c <= 0xdf ? 2
                    : c >= 0xe0 && c <= 0xef ? 3
                    : c >= 0xf0 && c <= 0xf4 ? 4
                                             : 0;
    if (length == 0 || i + length > size) {
      utf8 = false;
      break;
    }
    uint32_t code = length == 1 ? c : c & (0x7f >> length);
    for (size_t k = 1; k < length; k++) {
      if ((bytes[i + k] & 0xc0) != 0x80)
        utf8 = false;
      code = code << 6 | (bytes[i + k] & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are no
    // UTF-8.
    static const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || (code >= 0xd800 && code <= 0xdfff) ||
        code > 0x10ffff)
      utf8 = false;
    decoded.push_back(code);
    i += length;
  }
  if (!utf8) {
    decoded.clear();
    for (size_t i = 0; i < size; i++)
      decoded.push_back(bytes[i] < 0x80 ? bytes[i]
                                        : cp437_to_unicode(bytes[i]));
  }
  for (uint32_t code : decoded) {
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
      if (code < 0x80) {
        out.push_back(static_cast<char>(code));
      } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
      } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
      } else {
        out.push_back(static_cast<char>(0xf0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
      }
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
  if (static_cast<size_t>(length) < sizeof buffer) {
    out.append(buffer, static_cast<size_t>(length));
    return;
  }
  std::string long_text(static_cast<size_t>(length) + 1, '\0');
  va_start(args, format);
  vsnprintf(&long_text[0], long_text.size(), format, args);
  va_end(args);
  long_text.resize(static_cast<size_t>(length));
  out += long_text;
}
