/*
 * Tests images from CreateImage. MakeNormalCubeFace fills an RGB face whose pixels encode unit
 * direction vectors, each component v stored as round((v + 1) / 2 * 255). Setup uses a caller's
 * buffer in place until FlipVertical puts the flipped rows in new storage. SetupFromInfo allocates
 * by format, with at least one pixel. GetPixel packs channels into a word with alpha in the top
 * byte, and GetGrey weighs the colour channels.
 */
#include "render/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/bitmap.h"

namespace nt {
namespace {

// Returns the three channel bytes of one pixel as a string, so comparisons show the exact bytes.
std::string Rgb(const TRef<I3dImage>& image, int x, int y) {
  uint8_t rgb[3];
  image->GetRGB(x, y, rgb);
  return std::string(reinterpret_cast<char*>(rgb), 3);
}

TEST(ImageTest, NormalCubeFaceCornerEncodesTheDiagonal) {
  const TRef<I3dImage> image = CreateImage();
  image->MakeNormalCubeFace(2, 0);
  ASSERT_EQ(image->GetFormat(), 3);
  ASSERT_EQ(image->GetWidth(), 2);
  // The corner of a size-2 face points along (1, 1, 1) / sqrt(3). Each component is 0.57735, so
  // the byte is round(1.57735 / 2 * 255) = round(201.1) = 201.
  const uint8_t c = uint8_t(std::lround((1 / std::sqrt(3.0) + 1) / 2 * 255));
  EXPECT_EQ(Rgb(image, 0, 0), std::string(3, char(c)));
}

TEST(ImageTest, NormalCubeFacesPointAlongTheirAxes) {
  // At row 1, column 1 of a size-2 face the vector is the face's own axis.
  const std::string expected[6] = {
      "\xFF\x80\x80", std::string("\x00\x80\x80", 3), "\x80\xFF\x80",
      std::string("\x80\x00\x80", 3), "\x80\x80\xFF", std::string("\x80\x80\x00", 3),
  };
  for (uint8_t face = 0; face < 6; ++face) {
    const TRef<I3dImage> image = CreateImage();
    image->MakeNormalCubeFace(2, face);
    EXPECT_EQ(Rgb(image, 1, 1), expected[face]) << int(face);
  }
}

TEST(ImageTest, NormalCubeFacePixelsAreUnitVectors) {
  const TRef<I3dImage> image = CreateImage();
  image->MakeNormalCubeFace(16, 3);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint8_t rgb[3];
      image->GetRGB(x, y, rgb);
      double length2 = 0;
      // Each byte is decoded back to the range -1 to 1 and the squares are summed. The 0.02
      // tolerance allows for 8-bit rounding.
      for (uint8_t c : rgb) length2 += std::pow(c / 255.0 * 2 - 1, 2);
      EXPECT_NEAR(length2, 1.0, 0.02) << x << "," << y;
    }
  }
}

TEST(ImageTest, FlipVerticalReversesRowsAndLeavesACallersBufferAlone) {
  std::vector<uint8_t> buffer = {1, 2, 3, 4, 5, 6};  // 1 x 3, grey
  const TRef<I3dImage> image = CreateImage();
  // Rows here are two bytes wide, so the flip reorders whole pairs: 1 2 | 3 4 | 5 6 becomes 5 6 |
  // 3 4 | 1 2. GetData equal to buffer shows the image uses the caller's storage without copying.
  image->Setup(buffer.data(), 2, 3, 1, 1);
  EXPECT_EQ(image->GetData(), buffer.data());
  EXPECT_EQ(image->GetKind(), 1);
  const auto* flipped = static_cast<const uint8_t*>(image->FlipVertical());
  EXPECT_EQ(std::vector<uint8_t>(flipped, flipped + 6), (std::vector<uint8_t>{5, 6, 3, 4, 1, 2}));
  EXPECT_EQ(buffer, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(image->GetData(), flipped);
}

TEST(ImageTest, SetupAllocatesAtLeastOnePixelOfTheFormatsSize) {
  struct TCase {
    int32_t Width, Height, Depth;
    uint8_t Format;
    size_t Bytes;
  };
  // Worked sizes: width 0 and height -5 still give one pixel of format 4, which is 4 bytes. 3 x 2
  // x 2 at format 3 is 12 pixels x 3 = 36 bytes. 2 x 2 at format 2 is 8 bytes. 2 pixels at format
  // 7 take 6 bytes. Format 200 allocates nothing.
  for (const TCase& c : {TCase{0, -5, 0, 4, 4}, TCase{3, 2, 2, 3, 36}, TCase{2, 2, 1, 2, 8},
                         TCase{2, 1, 1, 7, 6}, TCase{2, 1, 1, 200, 0}}) {
    // The concrete type is needed for SetupFromInfo and DataSize. ref holds the image, so it is
    // released at the end of each pass.
    T3dImage* image = new T3dImage;
    const TRef<I3dImage> ref(image);
    image->SetupFromInfo({c.Width, c.Height, c.Depth, c.Format, nullptr});
    EXPECT_EQ(image->DataSize(), c.Bytes) << int(c.Format);
    EXPECT_GE(image->GetWidth(), 1);
  }
}

TEST(ImageTest, GreyImagePixelsRepeatTheLevel) {
  std::vector<uint8_t> buffer = {0x5A};
  const TRef<I3dImage> image = CreateImage();
  image->Setup(buffer.data(), 1, 1, 1, 1);
  // The grey level fills R, G and B, and alpha is 0xFF.
  EXPECT_EQ(image->GetPixel(0, 0), 0xFF5A5A5Au);
  EXPECT_EQ(Rgb(image, 0, 0), "\x5A\x5A\x5A");
}

TEST(ImageTest, ColourPixelsPackIntoAWordAndWeighTheirChannelsForGrey) {
  struct TCase {
    uint8_t Format;
    std::vector<uint8_t> Bytes;  // R, G, B(, A)
    uint32_t Pixel;
    int32_t Grey;
  };
  const TCase cases[] = {
      {3, {0x03, 0x02, 0x01}, 0xFF010203u, 2},
      {3, {0xFF, 0xFF, 0xFF}, 0xFFFFFFFFu, 255},
      {3, {0x64, 0x00, 0x00}, 0xFF000064u, 30},  // 0.3 * 100
      {4, {0x30, 0x20, 0x10, 0x40}, 0x40102030u, 35},
  };
  for (TCase c : cases) {
    const TRef<I3dImage> image = CreateImage();
    image->Setup(c.Bytes.data(), 1, 1, 1, c.Format);
    EXPECT_EQ(image->GetPixel(0, 0), c.Pixel) << int(c.Format);
    EXPECT_EQ(image->GetGrey(0, 0), c.Grey) << int(c.Format);
  }
}

TEST(ImageTest, BitmapWithoutPixelSizeLeavesNoPixels) {
  const TRef<I3dImage> image = CreateImage();
  image->MakeNormalCubeFace(2, 1);
  // Assigning an empty bitmap discards the cube face pixels. The data becomes null and the depth
  // goes back to 1.
  image->AssignBitmap(TBitmap());
  EXPECT_EQ(image->GetData(), nullptr);
  EXPECT_EQ(image->GetDepth(), 1);
}

}  // namespace
}  // namespace nt
