/*
 * Tests OpenGL textures created through a device over a recorded context. The cases cover sizes
 * taken from the parameters, an image or a source context; the kinds and formats that are refused;
 * normal cube maps; the GL calls of Upload and Update; Bind; and deletion on release. Many tests
 * clear the recorder after creating the texture, so that the checks see only the calls made by the
 * step under test.
 */
#include "render/opengl/texture.h"

#include <gtest/gtest.h>

#include <functional>

#include "recorded_context.h"
#include "base/exception.h"
#include "support/exception_message.h"
#include "render/image.h"

namespace nt {
namespace {

using test::Address;
using test::MessageOf;
using test::TRecordedContext;
using TArgs = std::vector<double>;

// Builds a width×height, one-deep ifRGB image for the size and upload cases.
TRef<I3dImage> RGBImage(int width, int height) {
  TRef<I3dImage> image = CreateImage();
  image->Setup(nullptr, width, height, 1, ifRGB);
  return image;
}

// Zero sizes with no source become 1. A 2D texture always has depth 1, even when the parameters
// give 5. An image source's 7×3 size overrides the Width of 99 in the parameters.
TEST(TextureParams, SizesComeFromTheSourceOrTheParameters) {
  TRecordedContext r;
  struct TCase {
    const char* what;
    T3dTextureParams params;
    TTextureSize size;
  };
  T3dTextureParams zero, deep2D, deep3D, fromImage;
  zero.Kind = tk2D;
  deep2D.Kind = tk2D;
  deep2D.Width = deep2D.Height = 4;
  deep2D.Depth = 5;
  deep3D = deep2D;
  deep3D.Kind = tk3D;
  fromImage.Kind = tk2D;
  fromImage.Width = 99;
  fromImage.Image = RGBImage(7, 3);
  const TCase cases[] = {
      {"no source, zero sizes", zero, {1, 1, 1}},
      {"2D ends with depth 1", deep2D, {4, 4, 1}},
      {"3D keeps its depth", deep3D, {4, 4, 5}},
      {"image source", fromImage, {7, 3, 1}},
  };
  for (const TCase& c : cases) {
    const TRef<I3dTexture> t = r.Device().CreateTexture(c.params);
    const TTextureSize s = t->GetSize(0);
    EXPECT_EQ(s.Width, c.size.Width) << c.what;
    EXPECT_EQ(s.Height, c.size.Height) << c.what;
    EXPECT_EQ(s.Depth, c.size.Depth) << c.what;
  }
}

// A texture on the 16×8 offscreen context takes that size and gets a blank image of the same size.
// The image has 1, 1, 3 or 4 channels, following the texture format.
TEST(TextureParams, ContextSourceGetsABlankImageOfTheFormatsChannels) {
  TRecordedContext r;
  TContextParams size;
  size.Width = 16;
  size.Height = 8;
  const TRef<I3dContext> offscreen = r.Device().CreateContext(nullptr, size);
  const std::pair<TTextureFormat, int> formats[] = {{tfAlpha8, 1}, {tfLuminance8, 1}, {tfRGB8, 3}, {tfRGBA8, 4}};
  for (const auto& [format, channels] : formats) {
    T3dTextureParams p;
    p.Kind = tk2D;
    p.Format = format;
    p.Context = offscreen;
    const TRef<I3dTexture> t = r.Device().CreateTexture(p);
    EXPECT_EQ(t->GetSize(0).Width, 16);
    EXPECT_EQ(t->GetSize(0).Height, 8);
    EXPECT_EQ(t->GetSourceContext(0), offscreen);
    const TRef<I3dImage> image = t->GetImage(0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetFormat(), channels) << int(format);
    EXPECT_EQ(image->GetWidth(), 16);
    EXPECT_EQ(image->GetHeight(), 8);
  }
}

// The messages must match exactly as the code throws them, spelling included. The last two cases
// show that tfUseImage and tfNormalMap are refused only when the source is a context.
TEST(TextureParams, RejectedKindsAndContextFormats) {
  TRecordedContext r;
  TContextParams size;
  size.Width = size.Height = 4;
  const TRef<I3dContext> offscreen = r.Device().CreateContext(nullptr, size);
  struct TCase {
    TTextureKind kind;
    TTextureFormat format;
    bool fromContext;
    const char* message;
  };
  const TCase cases[] = {
      {tkNone, tfRGB8, false, "can't have a tkNone Texture"},
      {tk1D, tfRGB8, false, "not implemeted"},
      {tk2D, tfUseImage, true, "can't have a use image as context texturekind"},
      {tk2D, tfNormalMap, true, "NormalMap not implemeted"},
      {tk2D, tfDepthMap8, true, "DepthMap8 not implemeted"},
      {tk2D, tfDepthMap16, true, "DepthMap16 not implemeted"},
      {tk2D, tfDepthMap24, true, "DepthMap24 not implemeted"},
      {tk2D, tfUseImage, false, ""},
      {tk2D, tfNormalMap, false, ""},
  };
  for (const TCase& c : cases) {
    T3dTextureParams p;
    p.Kind = c.kind;
    p.Format = c.format;
    if (c.fromContext) p.Context = offscreen;
    EXPECT_EQ(MessageOf([&] { r.Device().CreateTexture(p); }), c.message);
  }
}

// Faces 0 to 5 are 8×8 with data. Asking for index 6 gives no image.
TEST(TextureParams, NormalCubeMapHasSixFacesOfTheSize) {
  TRecordedContext r;
  const TRef<I3dTexture> t = r.Device().CreateNormalCubeMap(8);
  EXPECT_EQ(t->GetKind(), tkCubeMap);
  for (int face = 0; face < 6; ++face) {
    const T3dImageInfo info = t->GetImageInfo(face);
    EXPECT_EQ(info.Width, 8) << face;
    EXPECT_EQ(info.Height, 8) << face;
    EXPECT_NE(info.Data, nullptr) << face;
  }
  EXPECT_FALSE(t->GetImage(6));
}

// driverMipmaps decides whether the extension string advertises GL_SGIS_generate_mipmap.
// uploadCall names the single call expected to send the pixels.
struct TUploadCase {
  const char* what;
  TMipmapMode mipmap;
  bool driverMipmaps;
  bool filter;
  GLenum minFilter;
  bool generateMipmap;
  const char* uploadCall;
};

// With mipmaps, the driver extension leads to glTexImage2D plus GL_GENERATE_MIPMAP_SGIS; without
// it, gluBuild2DMipmaps builds them. mmAutoOnly with no driver support falls back to no mipmaps
// and a GL_LINEAR minifier. With the filter off, both filters are GL_NEAREST even though GLU still
// builds the levels.
TEST(TextureUpload, MipmapAndFilterChoices) {
  const TUploadCase cases[] = {
      {"no mipmaps", mmNone, true, true, GL_LINEAR, false, "glTexImage2D"},
      {"mipmaps built by GLU", mmMipmaps, false, true, GL_LINEAR_MIPMAP_LINEAR, false, "gluBuild2DMipmaps"},
      {"mipmaps by the driver", mmMipmaps, true, true, GL_LINEAR_MIPMAP_LINEAR, true, "glTexImage2D"},
      {"automatic only, unavailable", mmAutoOnly, false, true, GL_LINEAR, false, "glTexImage2D"},
      {"automatic only, available", mmAutoOnly, true, true, GL_LINEAR_MIPMAP_LINEAR, true, "glTexImage2D"},
      {"no filter even with mipmaps", mmMipmaps, false, false, GL_NEAREST, false, "gluBuild2DMipmaps"},
  };
  for (const TUploadCase& c : cases) {
    TRecordedContext r(c.driverMipmaps ? "GL_SGIS_generate_mipmap" : "");
    T3dTextureParams p;
    p.Kind = tk2D;
    p.Format = tfRGBA8;
    p.Mipmap = c.mipmap;
    p.Filter = c.filter;
    p.Wrap = twClampToEdge;
    p.Image = RGBImage(5, 3);
    const TRef<I3dTexture> t = r.Device().CreateTexture(p);
    r.recorder.Clear();
    t->Upload();

    // The name is kept as a double because the recorder stores every argument as a double.
    const double name = QueryAs<I3dOpenglTextureAccess>(t)->GetTextureName();
    const GLenum magFilter = c.filter ? GL_LINEAR : GL_NEAREST;
    // The parameters must appear in this order: wrap S, wrap T, magnifier, minifier, then the
    // driver mipmap switch when it is used.
    std::vector<TArgs> parameters = {{GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                     {GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE},
                                     {GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, double(magFilter)},
                                     {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, double(c.minFilter)}};
    if (c.generateMipmap) parameters.push_back({GL_TEXTURE_2D, GL_GENERATE_MIPMAP_SGIS, 1});
    EXPECT_EQ(r.ArgsOf("glBindTexture")[0], (TArgs{GL_TEXTURE_2D, name})) << c.what;
    EXPECT_EQ(r.ArgsOf("glTexParameteri"), parameters) << c.what;
    // An alignment of 1 is needed because a 5-pixel RGB row is 15 bytes, which is not a multiple
    // of the default alignment of 4.
    EXPECT_EQ(r.ArgsOf("glPixelStorei"), (std::vector<TArgs>{{GL_UNPACK_ALIGNMENT, 1}})) << c.what;

    const void* pixels = p.Image->GetData();
    // glTexImage2D takes level and border arguments that gluBuild2DMipmaps lacks. In both calls
    // the internal format comes from tfRGBA8, while the pixel layout, GL_RGB, comes from the
    // image.
    const TArgs expected = std::string(c.uploadCall) == "glTexImage2D"
                               ? TArgs{GL_TEXTURE_2D, 0, GL_RGBA8, 5, 3, 0, GL_RGB, GL_UNSIGNED_BYTE, Address(pixels)}
                               : TArgs{GL_TEXTURE_2D, GL_RGBA8, 5, 3, GL_RGB, GL_UNSIGNED_BYTE, Address(pixels)};
    // Exactly one of the two upload calls may run, so the pixels are never sent twice.
    EXPECT_EQ(r.recorder.Count("glTexImage2D") + r.recorder.Count("gluBuild2DMipmaps"), 1u) << c.what;
    ASSERT_EQ(r.recorder.Count(c.uploadCall), 1u) << c.what;
    EXPECT_EQ(r.ArgsOf(c.uploadCall)[0], expected) << c.what;
  }
}

// With tfUseImage, the grey image supplies both the internal format (argument 2) and the pixel
// format (argument 6) as GL_LUMINANCE.
TEST(TextureUpload, FormatsWithoutInternalFormatTakeTheImageLayout) {
  TRecordedContext r;
  T3dTextureParams p;
  p.Kind = tk2D;
  p.Format = tfUseImage;
  p.Image = CreateImage();
  p.Image->Setup(nullptr, 2, 2, 1, ifGrey);
  const TRef<I3dTexture> t = r.Device().CreateTexture(p);
  t->Upload();
  const TArgs upload = r.ArgsOf("glTexImage2D")[0];
  EXPECT_EQ(upload[2], GL_LUMINANCE);
  EXPECT_EQ(upload[6], GL_LUMINANCE);
}

// A 3D texture gets a third wrap parameter, for R, after S and T. Upload sends no 2D image for it.
// AllocateImages runs before the recorder is cleared.
TEST(TextureUpload, ThreeDimensionalTexturesSetThreeWrapsAndUploadNothing) {
  TRecordedContext r;
  T3dTextureParams p;
  p.Kind = tk3D;
  p.Wrap = twRepeat;
  const TRef<I3dTexture> t = r.Device().CreateTexture(p);
  t->AllocateImages();
  r.recorder.Clear();
  t->Upload();
  const auto parameters = r.ArgsOf("glTexParameteri");
  ASSERT_GE(parameters.size(), 3u);
  EXPECT_EQ(parameters[2], (TArgs{GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_REPEAT}));
  EXPECT_EQ(r.recorder.Count("glTexImage2D"), 0u);
}

TEST(TextureUpload, CubeMapUploadsEveryFaceAndChecksOnce) {
  TRecordedContext r;
  const TRef<I3dTexture> t = r.Device().CreateNormalCubeMap(4);
  r.recorder.Clear();
  t->Upload();
  const auto uploads = r.ArgsOf("glTexImage2D");
  ASSERT_EQ(uploads.size(), 6u);
  // The six uploads target consecutive cube-face enums starting at POSITIVE_X. Each uses GL_RGB8
  // and the size of 4.
  for (size_t face = 0; face < 6; ++face) {
    EXPECT_EQ(uploads[face][0], GL_TEXTURE_CUBE_MAP_POSITIVE_X + face);
    EXPECT_EQ(uploads[face][2], GL_RGB8);
    EXPECT_EQ(uploads[face][3], 4);
  }
  EXPECT_EQ(r.ArgsOf("glTexParameteri")[0], (TArgs{GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE}));
  // Upload calls glGetError once before the faces, to discard an old error, and once after all
  // six.
  EXPECT_EQ(r.recorder.Count("glGetError"), 2u) << "one clear, one check";

  r.recorder.PushError(GL_INVALID_ENUM);   // swallowed by the clear
  r.recorder.PushError(GL_INVALID_VALUE);  // left by a face upload
  // The first queued error is taken by the clearing call. The message therefore reports the error
  // from the second read, made after the faces.
  EXPECT_EQ(MessageOf([&] { t->Upload(); }), "error in Cubemap upload, errnum : 501");
}

TEST(TextureUpdate, ContextTextureCopiesItsRectangleFromTheFrameBuffer) {
  TRecordedContext r;
  TContextParams size;
  size.Width = 64;
  size.Height = 32;
  T3dTextureParams p;
  p.Kind = tk2D;
  p.Format = tfRGB8;
  p.Context = r.Device().CreateContext(nullptr, size);
  const TRef<I3dTexture> t = r.Device().CreateTexture(p);
  const double name = QueryAs<I3dOpenglTextureAccess>(t)->GetTextureName();
  r.recorder.Clear();
  t->Update(1, 2);
  EXPECT_EQ(r.ArgsOf("glBindTexture")[0], (TArgs{GL_TEXTURE_2D, name}));
  // The copy always covers the whole 64×32 context rectangle at offset 0,0, whatever offsets
  // Update receives.
  EXPECT_EQ(r.ArgsOf("glCopyTexSubImage2D")[0], (TArgs{GL_TEXTURE_2D, 0, 0, 0, 0, 0, 64, 32}));
  r.recorder.PushError(GL_INVALID_OPERATION);
  // An error pending after the copy turns into an exception that carries its number.
  EXPECT_EQ(MessageOf([&] { t->Update(0, 0); }), "Error 502");
}

// Update sends image 0's 3×2 pixels with glTexSubImage2D without binding first. It therefore
// writes into whichever texture is bound.
TEST(TextureUpdate, ImageTextureReloadsImageZeroIntoTheBoundTexture) {
  TRecordedContext r;
  T3dTextureParams p;
  p.Kind = tk2D;
  p.Image = RGBImage(3, 2);
  const TRef<I3dTexture> t = r.Device().CreateTexture(p);
  r.recorder.Clear();
  t->Update(0, 0);
  EXPECT_EQ(r.recorder.Count("glBindTexture"), 0u);
  EXPECT_EQ(r.ArgsOf("glTexSubImage2D")[0],
            (TArgs{GL_TEXTURE_2D, 0, 0, 0, 3, 2, GL_RGB, GL_UNSIGNED_BYTE, Address(p.Image->GetData())}));
}

TEST(Texture, LockAndBind) {
  TRecordedContext r;
  T3dTextureParams p;
  p.Kind = tk2D;
  const TRef<I3dTexture> t = r.Device().CreateTexture(p);
  EXPECT_EQ(MessageOf([&] { t->Lock(); }), "not implemented");
  EXPECT_EQ(MessageOf([&] { t->Unlock(); }), "not implemented");
  r.recorder.Clear();
  t->Bind();
  // Bind makes exactly two calls: it enables GL_TEXTURE_2D, then binds the texture's name.
  EXPECT_EQ(r.recorder.Names(), (std::vector<std::string>{"glEnable", "glBindTexture"}));
  EXPECT_EQ(r.ArgsOf("glEnable")[0], TArgs{GL_TEXTURE_2D});
}

TEST(Texture, DeletesItsNameWhenReleased) {
  TRecordedContext r;
  T3dTextureParams p;
  p.Kind = tk2D;
  TRef<I3dTexture> t = r.Device().CreateTexture(p);
  r.recorder.Clear();
  // Dropping the last reference must delete the GL name exactly once.
  t = nullptr;
  EXPECT_EQ(r.recorder.Count("glDeleteTextures"), 1u);
}

}  // namespace
}  // namespace nt
