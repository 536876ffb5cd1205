#include "resources/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "base/exception.h"
#include "support/temp_files.h"

namespace nt {
namespace {

// The file's pixels in the given libpng layout, top row first; empty when it
// is no PNG of that size.
std::vector<uint8_t> ReadBack(const std::string& path, png_uint_32 format, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  if (image.width != png_uint_32(width) || image.height != png_uint_32(height)) {
    png_image_free(&image);
    return {};
  }
  image.format = format;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

// libpng, an independent decoder, reads every channel count back pixel for
// pixel whatever the filter and compression.
TEST(PngFileTest, EachLayoutAndCompressionReadsBackPixelForPixel) {
  struct TCase {
    int Channels;
    png_uint_32 Format;
  };
  const TPngCompression compressions[] = {
      {}, {0, TPngFilter::None}, {1, TPngFilter::Sub}, {1, TPngFilter::Up}, {12, TPngFilter::Average}, {3, TPngFilter::Paeth},
  };
  for (const TCase& c : {TCase{1, PNG_FORMAT_GRAY}, TCase{3, PNG_FORMAT_RGB}, TCase{4, PNG_FORMAT_RGBA}}) {
    constexpr int width = 5, height = 4;  // odd width: rows are not padded
    std::vector<uint8_t> pixels(size_t(width * height * c.Channels));
    // Values that wrap, so that every filter's arithmetic overflows somewhere.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(97 * i * i + 3);
    for (const TPngCompression& compression : compressions) {
      test::TTempDir dir;
      const std::string file = dir.File("picture.png");
      WritePng(file, width, height, c.Channels, pixels, compression);
      EXPECT_EQ(ReadBack(file, c.Format, width, height), pixels)
          << c.Channels << " channels, filter " << int(compression.filter) << ", level " << compression.level;
      EXPECT_FALSE(std::filesystem::exists(file + ".partial"));
    }
  }
}

TEST(PngFileTest, RefusesBadLayoutsShortBuffersAndUnwritablePaths) {
  test::TTempDir dir;
  const std::vector<uint8_t> pixels(64, 0x80);
  EXPECT_THROW(WritePng(dir.File("two.png"), 2, 2, 2, pixels), Exception);
  EXPECT_THROW(WritePng(dir.File("empty.png"), 0, 2, 3, pixels), Exception);
  EXPECT_THROW(WritePng(dir.File("short.png"), 4, 4, 4, std::span(pixels).first(63)), Exception);
  EXPECT_THROW(WritePng(dir.File("no/such/folder.png"), 2, 2, 3, pixels), Exception);
  EXPECT_NO_THROW(WritePng(dir.File("exact.png"), 4, 4, 4, pixels));
}

}  // namespace
}  // namespace nt
