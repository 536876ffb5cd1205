/*
 * Tests TByteReader, which reads little-endian integers, floats, arrays and byte runs from a span,
 * and TByteWriter, which produces the same encodings. Each value width is checked against
 * hand-made byte sequences, including a trailing byte that must stay unread. Reads past the end
 * must throw "Stream read error" without moving the position or touching their target. Holds must
 * answer count-by-size questions without overflow.
 */
#include "base/byte_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

#include "base/byte_writer.h"
#include "support/exception_message.h"

namespace nt {
namespace {

// Every value assembled from little-endian bytes, whatever the host's order.
struct TValueCase {
  // Label printed with a failing expectation.
  const char* What;
  // The exact encoding: exactly as many bytes as the read should consume.
  std::vector<uint8_t> Bytes;
  // Each reader is wrapped to return a double, so every width fits in one table.
  std::function<double(TByteReader&)> Read;
  double Value;
};

// A double holds every u8, u16, u32, i32 and float value exactly, so the EXPECT_EQ comparisons
// below are exact.
const auto kU8 = [](TByteReader& r) { return double(r.U8()); };
const auto kU16 = [](TByteReader& r) { return double(r.U16()); };
const auto kU32 = [](TByteReader& r) { return double(r.U32()); };
const auto kI32 = [](TByteReader& r) { return double(r.I32()); };
const auto kF32 = [](TByteReader& r) { return double(r.F32()); };

TEST(ByteReaderTest, AssemblesEachWidthFromLittleEndianBytes) {
  // The low byte comes first: {0x34, 0x12} reads as 0x1234. The same four bytes FE FF FF FF read
  // as 0xFFFFFFFE unsigned and as -2 signed.
  const TValueCase cases[] = {
      {"u8", {0x81}, kU8, 0x81},
      {"u16", {0x34, 0x12}, kU16, 0x1234},
      {"u16 top bit", {0x01, 0x80}, kU16, 0x8001},
      {"u32", {0x78, 0x56, 0x34, 0x12}, kU32, 0x12345678},
      {"u32 top bit", {0xFE, 0xFF, 0xFF, 0xFF}, kU32, 0xFFFFFFFE},
      {"i32 positive", {0x78, 0x56, 0x34, 0x12}, kI32, 0x12345678},
      {"i32 negative", {0xFE, 0xFF, 0xFF, 0xFF}, kI32, -2},
      {"i32 lowest", {0x00, 0x00, 0x00, 0x80}, kI32, std::numeric_limits<int32_t>::min()},
      {"f32 one", {0x00, 0x00, 0x80, 0x3F}, kF32, 1.0},
      {"f32 negative", {0x00, 0x00, 0xC0, 0xBF}, kF32, -1.5},
      {"f32 smallest", {0x01, 0x00, 0x00, 0x00}, kF32, std::numeric_limits<float>::denorm_min()},
  };
  for (const TValueCase& c : cases) {
    std::vector<uint8_t> bytes = c.Bytes;
    bytes.push_back(0xAA);  // a byte the read must leave
    TByteReader reader(bytes);
    EXPECT_EQ(c.Read(reader), c.Value) << c.What;
    // The position must equal the encoding's length, so the read consumed exactly its width.
    EXPECT_EQ(reader.Position(), c.Bytes.size()) << c.What;
    EXPECT_EQ(reader.U8(), 0xAA) << c.What;
  }
}

TEST(ByteReaderTest, RunsOfValuesAndBytesFollowOneAnother) {
  const std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00,  // -1, 2
                                      0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0xC0,  // 0.5, -2
                                      'a',  'b',  'c'};
  TByteReader reader(bytes);
  int32_t ints[2];
  // The array form reads as many values as the array holds, here two i32 taking 8 bytes.
  reader.Read(ints);
  EXPECT_EQ(ints[0], -1);
  EXPECT_EQ(ints[1], 2);
  float floats[2];
  reader.Read(floats);
  EXPECT_EQ(floats[0], 0.5f);
  EXPECT_EQ(floats[1], -2.0f);
  // Skips 'a', so the two bytes that follow are "bc".
  reader.Skip(1);
  const auto rest = reader.Bytes(2);
  EXPECT_EQ(std::vector<uint8_t>(rest.begin(), rest.end()), (std::vector<uint8_t>{'b', 'c'}));
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ByteReaderTest, AReadPastTheEndThrowsAndConsumesNothing) {
  const std::vector<uint8_t> bytes = {0x01, 0x02, 0x03};
  const std::function<void(TByteReader&)> tooLong[] = {
      [](TByteReader& r) { r.U32(); },
      [](TByteReader& r) { r.I32(); },
      [](TByteReader& r) { r.F32(); },
      [](TByteReader& r) { r.Bytes(3); },
      [](TByteReader& r) { r.Skip(3); },
      [](TByteReader& r) {
        int32_t values[1] = {7};
        r.Read(values);
      },
      [](TByteReader& r) {
        float values[1] = {7};
        r.Read(values);
      },
  };
  for (size_t i = 0; i < std::size(tooLong); ++i) {
    TByteReader reader(bytes);
    // One byte is consumed, leaving two; every attempt below wants three or four.
    reader.U8();
    EXPECT_EQ(test::MessageOf([&] { tooLong[i](reader); }), "Stream read error") << i;
    // A failed read leaves the position where it was.
    EXPECT_EQ(reader.Position(), 1u) << i;
    EXPECT_EQ(reader.U16(), 0x0302) << i;  // the two bytes are still there
  }
  // With nothing at all to read, even a single byte fails.
  TByteReader empty(std::span<const uint8_t>{});
  EXPECT_EQ(test::MessageOf([&] { empty.U8(); }), "Stream read error");
}

TEST(ByteReaderTest, ValuesThatDoNotFitLeaveTheirTargetAlone) {
  const std::vector<uint8_t> bytes = {1, 0, 0, 0, 2, 0};  // one value and a half
  TByteReader reader(bytes);
  int32_t values[2] = {-7, -7};
  // Six bytes cannot supply two i32 values (eight bytes), and neither element is written, so the
  // whole length is checked before any copying.
  EXPECT_EQ(test::MessageOf([&] { reader.Read(values); }), "Stream read error");
  EXPECT_EQ(values[0], -7);
  EXPECT_EQ(values[1], -7);
}

TEST(ByteReaderTest, HoldsMeasuresCountsBeforeAnythingIsAllocated) {
  // Holds is true when Count times ItemBytes fits in the 8 remaining bytes. Negative counts are
  // never held, and a zero item size holds any count.
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t Count, ItemBytes;
    bool Holds;
  } cases[] = {
      {2, 4, true},           {3, 4, false},          {8, 1, true},     {9, 1, false},
      {0, 4, true},           {-1, 1, false},         {-1, 0, false},   {kMost, 0, true},
      {kMost / 4 + 1, 4, false},  // a product that would wrap around
      {1, kMost, false},
  };
  const std::vector<uint8_t> bytes(9);
  TByteReader reader(bytes);
  reader.U8();  // 8 bytes remain
  for (const auto& c : cases) {
    // kMost / 4 + 1 times 4 exceeds the int64_t range, so a product that wraps around must not be
    // mistaken for a small size.
    EXPECT_EQ(reader.Holds(c.Count, c.ItemBytes), c.Holds) << c.Count << " x " << c.ItemBytes;
  }
}

TEST(ByteWriterTest, SpellsOutValuesAsTheReaderAssemblesThem) {
  const int32_t ints[] = {-1, 2};
  const float floats[] = {0.5f};
  const uint8_t raw[] = {'x'};
  TByteWriter writer;
  // Each call returns the writer, so the values are appended in order.
  writer.U8(0x81).U16(0x1234).U32(0x12345678).I32(-2).F32(-1.5f).Write(ints).Write(floats).Write(raw);
  // The bytes match the reader tests: 0x81, then 34 12, then 78 56 34 12, then FE FF FF FF for -2,
  // 00 00 C0 BF for -1.5, the two ints, the float 0.5 and 'x'.
  const std::vector<uint8_t> expected = {0x81, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF,
                                         0x00, 0x00, 0xC0, 0xBF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00,
                                         0x00, 0x00, 0x00, 0x00, 0x3F, 'x'};
  EXPECT_EQ(writer.Bytes(), expected);
}

}  // namespace
}  // namespace nt
