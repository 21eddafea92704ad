// Two rules for texts that the reader, the check and the screens share.
#ifndef AREAFORGE_TEXTS_H
#define AREAFORGE_TEXTS_H

#include <string>

// The six blanks of the file format: the reader skips them between words
// and the server splits its words at them.
inline bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// True when the text is null, empty or blanks only: it says nothing.
inline bool blank_text(const char *text) {
  if (text != nullptr)
    for (const char *p = text; *p != '\0'; p++)
      if (!is_blank(static_cast<unsigned char>(*p)))
        return false;
  return true;
}

// A line break (line feed or carriage return) becomes a blank where a text
// must keep to one line: a row of a list or a screen, or a comment in the
// file, which the reader skips only to the end of its line.
inline char line_break_as_blank(char c) {
  return c == '\n' || c == '\r' ? ' ' : c;
}

inline std::string on_one_line(std::string text) {
  for (char &c : text)
    c = line_break_as_blank(c);
  return text;
}

#endif
