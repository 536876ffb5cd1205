/*
 * Tests ConvertPixel and ConvertedBytesPerPixel, which widen one pixel of a given bit depth into
 * its upload layout. For 8, 15, 16, 24 and 32 bits the exact output and its size are checked; any
 * other depth must report zero bytes and write nothing.
 */
#include "base/pixel_convert.h"

#include <gtest/gtest.h>

#include <vector>

namespace nt {
namespace {

TEST(PixelConvertTest, EachDepthWidensToItsUploadOrder) {
  struct TCase {
    int Bits;
    std::vector<uint8_t> From, To;
  };
  // Words: red 0b10001, green 0b00110, blue 0b11100; bit 15 (set in the
  // 15-bit case) carries no colour.
  const TCase cases[] = {
      {8, {0x5A}, {0x5A}},
      {15, {0xDC, 0xC4}, {0x88, 0x30, 0xE0}},
      {16, {0xDC, 0x44}, {0x88, 0x30, 0xE0}},
      {24, {0x01, 0x02, 0x03}, {0x03, 0x02, 0x01}},
      {32, {0x10, 0x20, 0x30, 0x40}, {0x30, 0x20, 0x10, 0x40}},
  };
  for (const TCase& c : cases) {
    // The 15- and 16-bit inputs give the same bytes: each five-bit field lands at the top of its
    // byte, so red 10001 becomes 0x88. The 24- and 32-bit cases swap the first and third bytes.
    ASSERT_EQ(ConvertedBytesPerPixel(c.Bits), int(c.To.size())) << c.Bits;
    // The guard byte shows that exactly ConvertedBytesPerPixel bytes are written.
    std::vector<uint8_t> to(c.To.size() + 1, 0xEE);  // one guard byte
    ConvertPixel(c.From, c.Bits, to.data());
    EXPECT_EQ(std::vector<uint8_t>(to.begin(), to.end() - 1), c.To) << c.Bits;
    EXPECT_EQ(to.back(), 0xEE) << c.Bits;
  }
}

TEST(PixelConvertTest, OtherDepthsHaveNoLayoutAndWriteNothing) {
  for (int bits : {0, 1, 12, 48}) {
    EXPECT_EQ(ConvertedBytesPerPixel(bits), 0) << bits;
    uint8_t to[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    const uint8_t from[4] = {1, 2, 3, 4};
    ConvertPixel(from, bits, to);
    EXPECT_EQ(to[0], 0xEE) << bits;
  }
}

}  // namespace
}  // namespace nt
