// Writing SVG: a growing document text, and the area's texts made safe
// for XML.
#ifndef AREAFORGE_SVG_TEXT_H
#define AREAFORGE_SVG_TEXT_H

#include <cstdint>
#include <string>
#include <vector>

class svg_text {
public:
  void add(const std::string &text) { out += text; }
  void add(const char *text) { out += text; }
  void add_format(const char *format, ...)
      __attribute__((format(printf, 2, 3)));
  std::string out;
};

// The characters of a text of the area: UTF-8 when the whole text is
// that, otherwise code page 437, as the screens show it. Control
// characters become blanks; what XML cannot hold becomes U+FFFD.
std::vector<uint32_t> text_characters(const char *text);
// The characters in UTF-8, with & < > " ' as entities.
std::string escaped_characters(const std::vector<uint32_t> &characters);
// Both in one: a text of the area's bytes for XML.
std::string xml_escaped(const char *text);

#endif
