// Code page 437, the character set of the program's cells, and Unicode.
#ifndef AREAFORGE_CP437_H
#define AREAFORGE_CP437_H

#include <cstdint>

// The Unicode code point of a code page 437 byte's glyph. NUL shows as a
// blank, so it gives U+0020; bytes below 32 give their pictures (10 is a
// circle in a square, not a line break).
uint32_t cp437_to_unicode(unsigned char byte);

// The byte whose glyph is the code point, or -1 when code page 437 has
// none. U+0020 gives 32, never NUL.
int cp437_from_unicode(uint32_t code_point);

#endif
