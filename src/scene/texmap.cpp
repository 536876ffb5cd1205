/*
 * Turns pictures into pixel buffers and those into OpenGL textures. Pixels come from LoadFromFile,
 * which decodes a picture file and resamples it, or from ReadBody, which copies pixels embedded in
 * a scene chunk and flips them bottom row first. Prepare makes the texture name once, and
 * DrawTexture sets wrap and filter parameters but uploads only when PixelsComplete finds the
 * buffer matches Width, Height and PixelFormat. Action binds the texture under a pushed attribute
 * group that Undo pops.
 */
#include "scene/texmap.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "base/exception.h"
#include "render/opengl/gl_table.h"
#include "resources/flexible_stream.h"
#include "resources/image_decoder.h"
#include "base/pixel_convert.h"
#include "scene/object_prefix.h"

namespace nt {
namespace {

// Rounds up to a power of two: 300 gives 512, and 256 stays 256.
int32_t PowerOfTwoAtLeast(int32_t n) { return int32_t(std::bit_ceil(uint32_t(n))); }

int BytesPerPixelOf(GLenum format) {
  switch (format) {
    case GL_ALPHA: return 1;
    case GL_RGB: return 3;
    case GL_RGBA: return 4;
    default: return 0;
  }
}

// The upload layout of converted pixels of this many bytes; 0 when there is none.
GLenum FormatOfBytes(int bytes) {
  switch (bytes) {
    case 1: return GL_ALPHA;
    case 3: return GL_RGB;
    case 4: return GL_RGBA;
    default: return 0;
  }
}

}  // namespace

TgrTexmap::~TgrTexmap() {
  // Deletes only when a texture was made and the OpenGL entry point is loaded.
  if (TextureName != 0 && gl.glDeleteTextures) gl.glDeleteTextures(1, &TextureName);
}

void TgrTexmap::LoadFromFile(std::string_view path, int32_t width, int32_t height) {
  TBitmap picture;
  try {
    TFlexibleStream stream(path);
    picture = DecodeImage(stream);
  } catch (const std::exception&) {
    return;
  }
  const int converted = ConvertedBytesPerPixel(picture.BitsPerPixel());
  const GLenum format = FormatOfBytes(converted);
  // Pixel depths with no upload layout, and empty pictures, end the load here.
  if (format == 0 || picture.Width() <= 0 || picture.Height() <= 0) return;

  const int32_t w = width > 0 ? width : PowerOfTwoAtLeast(picture.Width());
  const int32_t h = height > 0 ? height : PowerOfTwoAtLeast(picture.Height());
  const size_t bytes = size_t(converted);
  std::vector<uint8_t> pixels(size_t(w) * size_t(h) * bytes);
  const size_t sourceBytes = picture.BytesPerPixel();
  for (int32_t y = 0; y < h; ++y) {
    // Nearest sampling: target row y reads source row y*H/h, so for a 300-row picture stretched to
    // 512 rows, row 511 reads row 299.
    const auto row = picture.Row(int32_t(int64_t(y) * picture.Height() / h));
    uint8_t* to = pixels.data() + size_t(y) * size_t(w) * bytes;
    for (int32_t x = 0; x < w; ++x, to += bytes) {
      const size_t sx = size_t(int64_t(x) * picture.Width() / w);
      ConvertPixel(row.subspan(sx * sourceBytes), picture.BitsPerPixel(), to);
    }
  }
  // Members change only after the whole buffer is built, so an early return above leaves the old
  // picture.
  Width = w;
  Height = h;
  PixelFormat = format;
  BitsPerPixel = uint8_t(bytes * 8);
  Pixels = std::move(pixels);
}

bool TgrTexmap::PixelsComplete() const {
  const int bytes = BytesPerPixelOf(PixelFormat);
  return bytes > 0 && Width > 0 && Height > 0 &&
         Pixels.size() == size_t(Width) * size_t(Height) * size_t(bytes);
}

void TgrTexmap::ReadBody(TByteReader& body) {
  ReadObjectPrefix(body, *this);
  const int32_t embedded = body.I32();
  // Zero or less means the chunk holds a picture file's name instead of pixels.
  if (embedded < 1) {
    LoadFromFile(Name, 0, 0);
    return;
  }
  const int32_t width = body.I32();
  const int32_t height = body.I32();
  const int32_t bytesPerPixel = body.I32();
  const int32_t bitsPerChannel = body.I32();
  if (width < 0 || height < 0 || bytesPerPixel < 0) throw Exception("Scene texture size is negative");
  RequireRoom(body, int64_t(width) * height, bytesPerPixel, "Scene texture");

  const size_t rowBytes = size_t(width) * size_t(bytesPerPixel);
  const std::span<const uint8_t> stored = body.Bytes(rowBytes * size_t(height));
  std::vector<uint8_t> pixels(stored.begin(), stored.end());
  // Bottom row first, as OpenGL takes them. (Rows of no bytes need no turning,
  // however many a damaged file claims.)
  for (int32_t r = 0; rowBytes > 0 && r < height / 2; ++r) {
    // Swaps row r with row height-1-r: with 5 rows, rows 0 and 4 and rows 1 and 3 trade places,
    // and row 2 stays.
    std::swap_ranges(pixels.begin() + ptrdiff_t(rowBytes * size_t(r)),
                     pixels.begin() + ptrdiff_t(rowBytes * size_t(r + 1)),
                     pixels.begin() + ptrdiff_t(rowBytes * size_t(height - 1 - r)));
  }
  Width = width;
  Height = height;
  // The low 8 bits of the product, whatever the file claims per channel.
  BitsPerPixel = uint8_t(uint32_t(bitsPerChannel) * uint32_t(bytesPerPixel));
  // Any other pixel size gives 0, so PixelsComplete fails and DrawTexture sets parameters without
  // uploading.
  PixelFormat = bytesPerPixel == 3 ? GL_RGB : bytesPerPixel == 4 ? GL_RGBA : 0;
  Pixels = std::move(pixels);
  LinearFiltering = true;
  Repeat = false;
}

void TgrTexMap2d::Action() {
  // The enable bit is saved too, so the pop also undoes glEnable(GL_TEXTURE_2D).
  gl.glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT);
  MarkApplied();
  gl.glEnable(GL_TEXTURE_2D);
  gl.glBindTexture(GL_TEXTURE_2D, TextureName);
  Traverse();
}

void TgrTexMap2d::Undo() {
  UndoChildren();
  if (TakeApplied()) gl.glPopAttrib();
}

void TgrTexMap2d::Prepare(bool mipmaps) {
  Mipmaps = mipmaps;
  // A texture already made keeps its name and pixels; only the Mipmaps flag is updated.
  if (TextureName != 0) return;
  GLuint name = 0;
  gl.glGenTextures(1, &name);
  gl.glBindTexture(GL_TEXTURE_2D, name);
  // Bound before the upload, so DrawTexture's parameters and image go to this name; with no pixels
  // the name stays empty.
  if (!Pixels.empty()) DrawTexture();
  TextureName = name;
}

void TgrTexMap2d::DrawTexture() {
  const GLint wrap = Repeat ? GL_REPEAT : GL_CLAMP;
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const GLint magnify = LinearFiltering ? GL_LINEAR : GL_NEAREST;
  // Mipmap minification only with linear filtering; nearest filtering ignores Mipmaps.
  const GLint minify = !LinearFiltering ? GL_NEAREST : Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  // Parameters are set even for an incomplete buffer; only the upload is skipped.
  if (!PixelsComplete()) return;
  // Rows are packed without padding.
  gl.glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (Mipmaps) {
    // gluBuild2DMipmaps builds every level, scaling to power-of-two sizes if needed; the plain
    // path uploads level 0 only.
    gl.gluBuild2DMipmaps(GL_TEXTURE_2D, GLint(PixelFormat), Width, Height, PixelFormat,
                         GL_UNSIGNED_BYTE, Pixels.data());
  } else {
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GLint(PixelFormat), Width, Height, 0, PixelFormat,
                    GL_UNSIGNED_BYTE, Pixels.data());
  }
  gl.glPopClientAttrib();
}

}  // namespace nt
