// Code page 437, the character set of the program's cells, and Unicode.
#ifndef AREAFORGE_CP437_H
#define AREAFORGE_CP437_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The Unicode code point of a code page 437 byte's glyph. NUL shows as a
// blank, so it gives U+0020; bytes below 32 give their pictures (10 is a
// circle in a square, not a line break).
uint32_t cp437_to_unicode(unsigned char byte);

// The byte whose glyph is the code point, or -1 when code page 437 has
// none. U+0020 gives 32, never NUL.
int cp437_from_unicode(uint32_t code_point);

// The characters of a text read from a file: its UTF-8 when the whole text
// is that, otherwise each byte as code page 437 shows it (bytes below 128
// as they are, control characters included).
std::vector<uint32_t> text_code_points(const char *text, size_t size);

// The code point in UTF-8, added to the end of the text.
void append_utf8(std::string &text, uint32_t code_point);

#endif
