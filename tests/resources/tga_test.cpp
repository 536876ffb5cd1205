/*
 * Builds TGA files byte by byte and decodes them through DecodePicture or DecodeTga, checking the
 * bytes that come back for greyscale, true-colour, 16-bit, colour-mapped and run-length bodies.
 * MakeTga writes the 18-byte header from a TTgaHeader and appends the ID field and the body
 * unchanged, so each test sets every byte the reader sees. Every malformed case must end in the
 * same stream read error.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "memory_source.h"
#include "base/exception.h"
#include "resources/stream.h"
#include "resources/tga_reader.h"

namespace nt {
namespace {

using test::DecodePicture;
using test::StreamOf;

// Fields past Depth default to zero, so brace lists such as {3, 256, 256, 8, 8} give type, width,
// height, depth and then descriptor.
struct TTgaHeader {
  uint8_t Type;
  uint16_t Width;
  uint16_t Height;
  uint8_t Depth;
  uint8_t Descriptor = 0;
  uint8_t ColorMapType = 0;
  uint16_t ColorMapLength = 0;
  uint8_t ColorMapEntrySize = 0;
  uint8_t IdLength = 0;
};

// Header, ID field of 'I's, then body (colour map and pixels) as given.
std::string MakeTga(const TTgaHeader& h, const std::string& body) {
  std::string out(18, '\0');
  out[0] = char(h.IdLength);
  out[1] = char(h.ColorMapType);
  out[2] = char(h.Type);
  out[5] = char(h.ColorMapLength & 0xFF);
  out[6] = char(h.ColorMapLength >> 8);
  out[7] = char(h.ColorMapEntrySize);
  out[12] = char(h.Width & 0xFF);
  out[13] = char(h.Width >> 8);
  out[14] = char(h.Height & 0xFF);
  out[15] = char(h.Height >> 8);
  out[16] = char(h.Depth);
  out[17] = char(h.Descriptor);
  return out + std::string(h.IdLength, 'I') + body;
}

TEST(TgaTest, GreyscaleBottomUpAndTopDownGiveTheSameTopFirstImage) {
  // Example: value(255, 5) is (765 + 5) & 0xFF = 2, the byte expected at column 5 of the top row.
  const auto value = [](int fileRow, int x) { return char((fileRow * 3 + x) & 0xFF); };
  std::string bottomFirst, topFirst;
  for (int k = 0; k < 256; ++k) {
    for (int x = 0; x < 256; ++x) {
      bottomFirst += value(k, x);
      topFirst += value(255 - k, x);
    }
  }
  const auto bottomUp = DecodePicture(MakeTga({3, 256, 256, 8, 8}, bottomFirst));
  // The test expects the 0x20 descriptor bit to mark rows stored top first, so the reversed body
  // decodes to the same picture.
  const auto topDown = DecodePicture(MakeTga({3, 256, 256, 8, 8 | 0x20}, topFirst));
  ASSERT_EQ(bottomUp.BytesPerPixel(), 1u);
  ASSERT_EQ(bottomUp.Width(), 256);
  ASSERT_EQ(bottomUp.Height(), 256);
  // The file's last row is the image's top row.
  EXPECT_EQ(bottomUp.Pixel(5, 0), std::string(1, value(255, 5)));
  EXPECT_EQ(bottomUp.Pixel(5, 255), std::string(1, value(0, 5)));
  EXPECT_EQ(bottomUp.AllPixels(), topDown.AllPixels());
}

TEST(TgaTest, TrueColourPixelsAreStoredBgrAndReadBackRgb) {
  const auto picture = DecodePicture(MakeTga({2, 2, 1, 24}, std::string("\x01\x02\x03\xFF\xFF\xFF", 6)));
  ASSERT_EQ(picture.BytesPerPixel(), 3u);
  EXPECT_EQ(picture.Pixel(0, 0), "\x03\x02\x01");
  EXPECT_EQ(picture.Pixel(1, 0), "\xFF\xFF\xFF");
}

TEST(TgaTest, RedIsTheLastStoredByteWhateverFollowsThePicture) {
  const auto picture = DecodePicture(MakeTga({2, 1, 1, 24}, std::string("\x00\x00\x64", 3) + "padding"));
  EXPECT_EQ(picture.AllPixels(), std::string("\x64\x00\x00", 3));
}

TEST(TgaTest, ThirtyTwoBitPixelsKeepAlpha) {
  const auto picture = DecodePicture(MakeTga({2, 1, 1, 32, 8}, "\x10\x20\x30\x40" + std::string(8, '-')));
  ASSERT_EQ(picture.BytesPerPixel(), 4u);
  EXPECT_EQ(picture.AllPixels(), "\x30\x20\x10\x40");
}

TEST(TgaTest, SixteenBitPixelsBecomeRgb) {
  // Words with 5 bits per channel: red 0x7C00, green 0x03E0, blue 0x001F.
  const auto picture = DecodePicture(MakeTga({2, 3, 1, 16}, std::string("\x00\x7C\xE0\x03\x1F\x00", 6) + "pad"));
  ASSERT_EQ(picture.BytesPerPixel(), 3u);
  // Each five-bit channel at full strength, 31, is shifted up three bits to 0xF8 = 248.
  EXPECT_EQ(picture.AllPixels(), std::string("\xF8\x00\x00\x00\xF8\x00\x00\x00\xF8", 9));
}

TEST(TgaTest, ColourMappedPicturesKeepTheirIndices) {
  const std::string map = "\x10\x20\x30\x40\x50\x60";  // two 24-bit entries
  // Type 1 with a four-byte ID field and two 24-bit map entries: the reader must skip 4 + 6 bytes
  // and keep the indices as one byte per pixel.
  const auto raw = DecodePicture(MakeTga({1, 3, 1, 8, 0, 1, 2, 24, 4}, map + std::string("\x01\x00\x01", 3)));
  ASSERT_EQ(raw.BytesPerPixel(), 1u);
  EXPECT_EQ(raw.AllPixels(), std::string("\x01\x00\x01", 3));
  // Packet 0x82 is a run: low seven bits 2 plus one gives three copies of index 1.
  const auto packed = DecodePicture(MakeTga({9, 3, 1, 8, 0, 1, 2, 24}, map + std::string("\x82\x01", 2)));
  EXPECT_EQ(packed.AllPixels(), "\x01\x01\x01");
}

TEST(TgaTest, GreyscaleFileDeclaringAColourMapSkipsIt) {
  const auto picture = DecodePicture(MakeTga({3, 2, 1, 8, 0, 1, 2, 24}, "mapmap" "\x07\x09"));
  EXPECT_EQ(picture.AllPixels(), "\x07\x09");
}

TEST(TgaTest, RunLengthPacketsRepeatOrCopyPixels) {
  // 0x85 has the run bit set and 5 in its low bits, so one pixel repeats 6 times; 0x02 without the
  // bit means 3 literal pixels.
  const std::string body = std::string("\x85\x0A\x14\x1E", 4) +  // 6 copies of one pixel
                           std::string("\x02\x01\x02\x03\x04\x05\x06\x07\x08\x09", 10);  // 3 literals
  const auto picture = DecodePicture(MakeTga({10, 9, 1, 24}, body));
  ASSERT_EQ(picture.BytesPerPixel(), 3u);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(picture.Pixel(x, 0), "\x1E\x14\x0A") << x;
  EXPECT_EQ(picture.Pixel(6, 0), "\x03\x02\x01");
  EXPECT_EQ(picture.Pixel(8, 0), "\x09\x08\x07");

  // Packets count up to 128 pixels in their low seven bits: a run of 100, then 100 literals.
  std::string literals;
  for (int i = 0; i < 100; ++i) literals += char(i);
  // 0xE3 is a run of 0x63 + 1 = 100, and 0x63 alone starts 100 literals.
  const auto wide = DecodePicture(MakeTga({11, 200, 1, 8}, std::string("\xE3\x11\x63", 3) + literals));
  EXPECT_EQ(wide.AllPixels(), std::string(100, '\x11') + literals);
}

TEST(TgaTest, RunsContinueIntoTheNextRowButNeverPastThePicture) {
  // 2 x 2 grey, bottom row first: one run of 4 covers both rows.
  const auto carried = DecodePicture(MakeTga({11, 2, 2, 8}, std::string("\x83\x07", 2) + "tail"));
  EXPECT_EQ(carried.AllPixels(), "\x07\x07\x07\x07");

  // A run of 128 for a 3 x 1 picture: the surplus is dropped and the stream
  // is left just after the packet.
  TMemoryStream stream = StreamOf(MakeTga({11, 3, 1, 8}, std::string("\xFF\x09", 2) + "after"));
  const TBitmap bitmap = DecodeTga(stream);
  const auto row = bitmap.Row(0);
  EXPECT_EQ(std::string(row.begin(), row.end()), "\x09\x09\x09");
  // The 18 header bytes plus the two-byte packet; 0xFF is a run of 128 of which only 3 fill the
  // picture.
  EXPECT_EQ(stream.Position(), 18 + 2);
}

struct TBadTga {
  const char* Case;
  std::string Bytes;
};

class TgaBadDataTest : public ::testing::TestWithParam<TBadTga> {};

TEST_P(TgaBadDataTest, EndsInAStreamReadError) {
  try {
    DecodePicture(GetParam().Bytes);
    FAIL() << "loaded";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Stream read error");
  }
}

// Each case is named after its Case string; RowsShortByOneByte gives 7 of the 8 bytes a 4 x 2 grey
// picture needs, and LiteralsEndEarly announces 8 literals with 0x07 but supplies 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TgaBadDataTest,
    ::testing::Values(
        TBadTga{"RowsShortByOneByte", MakeTga({3, 4, 2, 8}, "1234567")},
        TBadTga{"HugeUncompressed", MakeTga({2, 65535, 65535, 32}, "tiny")},
        TBadTga{"HugeRunLength", MakeTga({10, 65535, 65535, 32}, "\xFF\x01\x02\x03\x04")},
        TBadTga{"PacketEndsEarly", MakeTga({10, 4, 1, 24}, std::string("\x83\x01\x02", 3))},
        TBadTga{"LiteralsEndEarly", MakeTga({11, 8, 1, 8}, std::string("\x07\x01\x02\x03", 4))},
        TBadTga{"ColourMapLongerThanFile", MakeTga({1, 1, 1, 8, 0, 1, 60000, 32}, "xyz")},
        TBadTga{"IdFieldLongerThanFile", MakeTga({3, 1, 1, 8, 0, 0, 0, 0, 200}, "")}),
    [](const auto& info) { return std::string(info.param.Case); });

TEST(TgaTest, RecognitionRestoresThePositionAndRejectsJpeg) {
  // The TGA starts two bytes in, and recognition must hand the stream back at position 2 whatever
  // it reads.
  TMemoryStream tga = StreamOf("xx" + MakeTga({2, 1, 1, 24}, "abc"));
  tga.SetPosition(2);
  EXPECT_TRUE(IsTga(tga));
  EXPECT_EQ(tga.Position(), 2);
  TMemoryStream jpeg = StreamOf(std::string("\xFF\xD8\xFF\xE0") + std::string(40, '\0'));
  EXPECT_FALSE(IsTga(jpeg));
  EXPECT_EQ(jpeg.Position(), 0);
  TMemoryStream headerOnly = StreamOf(MakeTga({2, 1, 1, 24}, ""));
  EXPECT_FALSE(IsTga(headerOnly));  // needs more than the 18 header bytes
}

}  // namespace
}  // namespace nt
