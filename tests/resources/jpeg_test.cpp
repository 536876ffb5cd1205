/*
 * Compresses small pictures in memory with libjpeg, decodes them through DecodePicture and checks
 * size, bytes per pixel and sampled colours. Grey and colour inputs both come back as three bytes
 * per pixel, a cut-off scan keeps the declared size, and unreadable input must throw an Exception
 * with a message.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "memory_source.h"
#include "base/exception.h"

namespace nt {
namespace {

using test::DecodePicture;

// A JPEG made with libjpeg's own compressor: left half red, right half blue,
// or one grey level when components is 1.
std::string MakeJpeg(int width, int height, int components) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The colour space must be set before jpeg_set_defaults, which derives its defaults from it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  // One row serves every scanline; with width 32, columns 0 to 15 are red and 16 to 31 blue.
  std::vector<uint8_t> row(size_t(width * components));
  for (int x = 0; x < width; ++x) {
    if (components == 1) {
      row[size_t(x)] = 77;
    } else {
      const bool red = x < width / 2;
      row[size_t(3 * x)] = red ? 255 : 0;
      row[size_t(3 * x + 1)] = 0;
      row[size_t(3 * x + 2)] = red ? 0 : 255;
    }
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

void ExpectNear(const test::TDecodedPicture& picture, int x, int y, int r, int g, int b) {
  const std::string rgb = picture.Pixel(x, y);
  // A tolerance of 6 per channel allows for the loss that remains even at quality 100.
  EXPECT_NEAR(uint8_t(rgb[0]), r, 6) << x << "," << y;
  EXPECT_NEAR(uint8_t(rgb[1]), g, 6) << x << "," << y;
  EXPECT_NEAR(uint8_t(rgb[2]), b, 6) << x << "," << y;
}

TEST(JpegTest, ColourJpegLoadsAsRgb) {
  const auto picture = DecodePicture(MakeJpeg(32, 16, 3));
  ASSERT_EQ(picture.BytesPerPixel(), 3u);
  ASSERT_EQ(picture.Width(), 32);
  ASSERT_EQ(picture.Height(), 16);
  ExpectNear(picture, 2, 3, 255, 0, 0);
  ExpectNear(picture, 29, 12, 0, 0, 255);
}

TEST(JpegTest, GreyJpegLoadsAsRgbWithEqualChannels) {
  const auto picture = DecodePicture(MakeJpeg(8, 8, 1));
  ASSERT_EQ(picture.BytesPerPixel(), 3u);
  ExpectNear(picture, 4, 4, 77, 77, 77);
}

TEST(JpegTest, TruncatedScanDataStillGivesTheDeclaredPicture) {
  const std::string whole = MakeJpeg(64, 64, 3);
  const size_t scan = whole.find("\xFF\xDA");
  ASSERT_NE(scan, std::string::npos);
  // Keeps everything before the marker and half of the bytes from it on: for 1000 bytes with the
  // marker at 600, the first 800.
  const auto picture = DecodePicture(whole.substr(0, scan + (whole.size() - scan) / 2));
  EXPECT_EQ(picture.Width(), 64);
  EXPECT_EQ(picture.Height(), 64);
}

TEST(JpegTest, UnrecognisedContentRaisesTheDecodersMessage) {
  const std::string whole = MakeJpeg(16, 16, 3);
  // Forty letters, the first 30 bytes of a real JPEG, and nothing at all; ADD_FAILURE rather than
  // FAIL lets the loop try every input.
  for (const std::string& bytes : {std::string(40, 'x'), whole.substr(0, 30), std::string()}) {
    try {
      DecodePicture(bytes);
      ADD_FAILURE() << "loaded " << bytes.size() << " bytes";
    } catch (const Exception& e) {
      EXPECT_STRNE(e.what(), "");
    }
  }
}

}  // namespace
}  // namespace nt
