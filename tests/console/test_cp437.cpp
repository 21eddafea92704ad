// Code page 437 glyphs: known points, and every byte coming back from its
// glyph (the key reader depends on the way back).
#include <gtest/gtest.h>

#include "console/cp437.h"

namespace {

TEST(cp437, known_glyphs) {
  struct {
    unsigned char byte;
    uint32_t code_point;
  } cases[] = {
      {0x00, 0x0020}, // NUL is a blank
      {0x01, 0x263A}, {0x0A, 0x25D9}, {0x18, 0x2191}, {0x19, 0x2193},
      {0x20, 0x0020}, {0x41, 0x0041}, {0x7E, 0x007E}, {0x7F, 0x2302},
      {0x80, 0x00C7}, {0x82, 0x00E9}, {0xB3, 0x2502}, {0xB9, 0x2563},
      {0xBA, 0x2551}, {0xBB, 0x2557}, {0xBC, 0x255D}, {0xC8, 0x255A},
      {0xC9, 0x2554}, {0xCC, 0x2560}, {0xCD, 0x2550}, {0xDB, 0x2588},
      {0xE1, 0x00DF}, {0xFB, 0x221A}, {0xFF, 0x00A0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(cp437_to_unicode(c.byte), c.code_point)
        << "byte " << static_cast<int>(c.byte);
}

TEST(cp437, every_byte_but_nul_comes_back_from_its_glyph) {
  for (int byte = 1; byte < 256; byte++) {
    uint32_t code_point = cp437_to_unicode(static_cast<unsigned char>(byte));
    EXPECT_EQ(cp437_from_unicode(code_point), byte) << "byte " << byte;
  }
  EXPECT_EQ(cp437_from_unicode(0x0020), 32); // the blank is 32, not NUL
}

TEST(cp437, code_points_without_a_glyph_have_no_byte) {
  for (uint32_t code_point : {0x0000u, 0x00C0u, 0x20ACu, 0x2554u + 0x100u,
                              0x1F600u, 0x10000u + 0x2550u})
    EXPECT_EQ(cp437_from_unicode(code_point), -1)
        << "U+" << std::hex << code_point;
  EXPECT_EQ(cp437_from_unicode(0x00E9), 0x82); // typed é
  EXPECT_EQ(cp437_from_unicode(0x00C7), 0x80); // typed Ç
}

} // namespace
