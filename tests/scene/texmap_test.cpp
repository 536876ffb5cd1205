/*
 * Tests for 2D texture maps loaded from TGA files and from embedded texture chunks. They check the
 * pixel buffer each load leaves and the GL calls made on upload. File loading yields RGB bytes
 * with the top row first and resizes the picture. Stream loading flips the embedded rows and
 * derives BitsPerPixel. Prepare creates the GL texture once and keeps its name on later calls.
 */
#include "scene/texmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "scene_test_files.h"
#include "support/gl_recorder.h"
#include "support/temp_files.h"

namespace nt {
namespace {

// Pixels (top row first, B, G, R) whose blue byte is the column and green the row.
std::vector<uint8_t> Ramp(int width, int height) {
  std::vector<uint8_t> p;
  for (int y = 0; y < height; ++y) {
    // Each pixel is stored as B, G, R, so the blue byte holds the column, the green byte holds the
    // row, and red is fixed at 200.
    for (int x = 0; x < width; ++x) p.insert(p.end(), {uint8_t(x), uint8_t(y), 200});
  }
  return p;
}

TEST(TgrTexmap, PicturesGrowToPowersOfTwoUnlessASizeIsAsked) {
  test::TTempDir dir;
  const std::string file = dir.Write("ramp.tga", test::TgaBytes(200, 100, 24, Ramp(200, 100)));
  const struct {
    int32_t askW, askH, width, height;
  } cases[] = {{0, 0, 256, 128}, {64, 64, 64, 64}, {0, 32, 256, 32}};
  for (const auto& c : cases) {
    const TRef<TgrTexMap2d> map = MakeNode<TgrTexMap2d>();
    map->LoadFromFile(file, c.askW, c.askH);
    EXPECT_EQ(map->Width, c.width);
    EXPECT_EQ(map->Height, c.height);
    EXPECT_EQ(map->PixelFormat, GLenum(GL_RGB));
    EXPECT_EQ(map->BitsPerPixel, 24);
    ASSERT_EQ(map->Pixels.size(), size_t(c.width * c.height * 3));
  }
  // Red, green, blue order; the top row first; stretched, not cropped.
  const TRef<TgrTexMap2d> map = MakeNode<TgrTexMap2d>();
  map->LoadFromFile(file, 0, 0);
  const uint8_t* last = &map->Pixels[(size_t(127) * 256 + 255) * 3];
  EXPECT_EQ(map->Pixels[0], 200);
  EXPECT_EQ(map->Pixels[2], 0);
  EXPECT_EQ(last[1], 99);
  // The last pixel of the 256 x 128 result still carries source row 99 and column 199, so the
  // picture was stretched rather than padded or cropped.
  EXPECT_EQ(last[2], 199);
}

TEST(TgrTexmap, SixteenBitPicturesBecomeRgbAndFailuresKeepThePixels) {
  test::TTempDir dir;
  // One pixel: red 31, green 0, blue 16 in a 15-bit word.
  const std::string file = dir.Write("word.tga", test::TgaBytes(1, 1, 16, {uint8_t(16), uint8_t(31 << 2)}));
  const TRef<TgrTexMap2d> map = MakeNode<TgrTexMap2d>();
  map->LoadFromFile(file, 0, 0);
  ASSERT_EQ(map->Pixels, (std::vector<uint8_t>{248, 0, 128}));

  map->LoadFromFile(dir.File("missing.tga"), 0, 0);
  map->LoadFromFile(dir.Write("junk.tga", "not a picture"), 0, 0);
  // Neither a missing file nor unreadable bytes change the pixels already loaded.
  EXPECT_EQ(map->Pixels, (std::vector<uint8_t>{248, 0, 128}));
}

TEST(TgrTexmap, EmbeddedPixelsAreFlippedAndUploadedUnpadded) {
  test::TSceneBytes bytes;
  TTextureChunk chunk;
  chunk.Object.Name = "odd";
  chunk.Width = 3;
  chunk.Height = 2;
  chunk.BytesPerPixel = 3;
  chunk.Pixels = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
  bytes.Add(chunk);
  const TRef<TgrTexMap2d> map = MakeNode<TgrTexMap2d>();
  map->LoadFromStream(bytes.Stream(), true);
  // The stored rows 1 2 3 and 4 5 6 come out in reverse order, so byte 0 is 4 and the last byte,
  // index 17, is 3.
  EXPECT_EQ(map->Pixels[0], 4);
  EXPECT_EQ(map->Pixels[17], 3);
  EXPECT_TRUE(map->LinearFiltering);
  EXPECT_EQ(map->BitsPerPixel, 24);

  test::TGLRecorder rec;
  map->Prepare(false);
  const std::vector<std::string> names = rec.Names();
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  // A 3-pixel row is 9 bytes, not a multiple of 4, so unpack alignment 1 is set before
  // glTexImage2D and the client state is popped after it.
  EXPECT_EQ(rec.Named("glPixelStorei")[0].args, (std::vector<double>{GL_UNPACK_ALIGNMENT, 1}));
  EXPECT_LT(at("glPixelStorei"), at("glTexImage2D"));
  EXPECT_LT(at("glTexImage2D"), at("glPopClientAttrib"));
  const uint32_t name = map->TextureName;
  EXPECT_NE(name, 0u);

  // Prepared once: a second call keeps the texture.
  rec.Clear();
  map->Prepare(true);
  EXPECT_EQ(rec.Count("glGenTextures"), 0u);
  EXPECT_EQ(map->TextureName, name);
}

// The texture's depth is the low 8 bits of bits per channel x bytes per pixel,
// for any value a file holds (the fuzzer's finding held 0x46000008).
TEST(TgrTexmap, BitsPerPixelKeepTheLowEightBitsOfAnyProduct) {
  const struct {
    int32_t bitsPerChannel, bytesPerPixel;
    uint8_t bitsPerPixel;
  } cases[] = {{8, 3, 24}, {8, 4, 32}, {0x46000008, 4, 32}, {-1, 3, 0xFD}, {0x7FFFFFFF, 4, 0xFC}};
  for (const auto& c : cases) {
    test::TSceneBytes bytes;
    TTextureChunk chunk;
    chunk.Width = chunk.Height = 1;
    chunk.BytesPerPixel = c.bytesPerPixel;
    chunk.BitsPerChannel = c.bitsPerChannel;
    chunk.Pixels.assign(size_t(c.bytesPerPixel), 7);
    bytes.Add(chunk);
    const TRef<TgrTexMap2d> map = MakeNode<TgrTexMap2d>();
    map->LoadFromStream(bytes.Stream(), true);
    EXPECT_EQ(map->BitsPerPixel, c.bitsPerPixel) << c.bitsPerChannel << " x " << c.bytesPerPixel;
  }
}

}  // namespace
}  // namespace nt
