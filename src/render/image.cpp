/*
 * Implements T3dImage, the counted picture behind I3dImage. Each setup path (AssignBitmap through
 * the picture reader, SetupFromInfo or Setup with a caller's or a fresh buffer, AssignContext,
 * MakeNormalCubeFace) sets width, height, depth, format and bytesPerPixel_, which PixelAt,
 * DataSize and FlipVertical then read. data_ is the pixel pointer in use, and ownedData_ is set
 * only when the image allocated or copied the pixels, so a buffer handed in by a caller is never
 * freed here. The pixel readers expect x and y inside the image.
 */
#include "render/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "base/bitmap.h"
#include "base/exception.h"
#include "base/pixel_convert.h"
#include "math/geometry.h"

namespace nt {

namespace {

constexpr std::array<int, 8> FormatSizes{0, 1, 2, 3, 4, 3, 4, 3};
// 2^31 bytes: SetupFromInfo throws for any image whose width x height x depth x bytes per pixel is
// larger.
constexpr uint64_t MaxImageBytes = uint64_t(1) << 31;

// Unnormalised direction for column f, row e of a cube face, with h half the face size; e.g. size
// 4 gives h = 2, and face 0 at e = f = 0 yields (2, 2, 2). Faces above 4 take the last case.
TVec3f CubeFaceVector(uint8_t face, float h, float e, float f) {
  switch (face) {
    case 0: return {h, h - e, h - f};
    case 1: return {-h, h - e, f - h};
    case 2: return {f - h, h, e - h};
    case 3: return {f - h, -h, h - e};
    case 4: return {f - h, h - e, h};
    default: return {h - f, h - e, -h};
  }
}

// Maps a unit-vector component in [-1, 1] to a byte: -1 gives 0, 0 gives lround(127.5) = 128, and
// 1 gives 255.
uint8_t UnitToByte(float c) { return uint8_t(std::lround((c + 1) / 2 * 255)); }

}  // namespace

int BytesPerPixelOf(T3dImageFormat format) {
  return format < FormatSizes.size() ? FormatSizes[format] : 0;
}

size_t T3dImage::DataSize() const {
  return size_t(width_) * size_t(height_) * size_t(depth_) * size_t(bytesPerPixel_);
}

void T3dImage::Allocate(size_t bytes) {
  ownedData_ = std::make_unique<uint8_t[]>(bytes);
  data_ = ownedData_.get();
}

uint8_t* T3dImage::PixelAt(int32_t x, int32_t y) const {
  // Addresses slice 0 only, row-major: with width 4 and 3 bytes per pixel, (x 1, y 2) lands at
  // (2*4 + 1)*3 = 27.
  return data_ + (size_t(y) * size_t(width_) + size_t(x)) * size_t(bytesPerPixel_);
}

void T3dImage::LoadFromFile(std::string_view name) {
  if (!reader_.file) throw Exception("This image reads no picture files");
  AssignBitmap(reader_.file(name));
}

void T3dImage::LoadFromFileName(const char* name) { LoadFromFile(name); }

void T3dImage::LoadFromStream(TStream& stream) {
  if (!reader_.stream) throw Exception("This image reads no picture streams");
  AssignBitmap(reader_.stream(stream));
}

void T3dImage::AssignBitmap(const TBitmap& bitmap) {
  // The old pixels go first, so a bitmap that converts to no format leaves null data rather than
  // stale pixels.
  ownedData_.reset();
  data_ = nullptr;
  width_ = bitmap.Width();
  height_ = bitmap.Height();
  depth_ = 1;
  // Converted pixels of 1, 3 and 4 bytes are exactly formats 1, 3 and 4.
  format_ = T3dImageFormat(ConvertedBytesPerPixel(bitmap.BitsPerPixel()));
  bytesPerPixel_ = BytesPerPixelOf(format_);
  if (format_ == ifNone) return;
  const size_t size = ConvertedSize(bitmap);
  Allocate(size);
  ConvertPixelsInto(bitmap, {data_, size});
}

void T3dImage::SetupFromInfo(const T3dImageInfo& info) {
  width_ = std::max(1, info.Width);
  height_ = std::max(1, info.Height);
  depth_ = std::max(1, info.Depth);
  format_ = info.Format;
  // Always the size of the format, so the buffer matches what the pixel
  // operations and FlipVertical assume.
  bytesPerPixel_ = BytesPerPixelOf(format_);
  // Checked in 64 bits before anything is allocated; e.g. 32768 x 32768 x 1 x 4 = 2^32 bytes is
  // over the limit and throws.
  if (uint64_t(width_) * uint64_t(height_) * uint64_t(depth_) * uint64_t(bytesPerPixel_) >
      MaxImageBytes) {
    throw Exception(Format("Image too large: %d x %d x %d", width_, height_, depth_));
  }
  if (info.Data) {
    // A caller's buffer is used in place and not owned; getting the image's own buffer back keeps
    // it owned instead of freeing memory that data_ is about to point at.
    if (info.Data != ownedData_.get()) ownedData_.reset();
    data_ = static_cast<uint8_t*>(info.Data);
  } else {
    Allocate(DataSize());
  }
}

void T3dImage::Setup(void* data, int32_t width, int32_t height, int32_t depth, T3dImageFormat format) {
  SetupFromInfo({width, height, depth, format, data});
  kind_ = ikBuffer;
}

void* T3dImage::FlipVertical() {
  if (!data_) return nullptr;
  const size_t rowBytes = size_t(width_) * size_t(bytesPerPixel_);
  // The copy goes into a new owned buffer, so a caller's buffer from Setup is left unchanged, and
  // data_ then points at the image's copy.
  auto flipped = std::make_unique<uint8_t[]>(DataSize());
  for (int32_t slice = 0; slice < depth_; ++slice) {
    const size_t sliceStart = size_t(slice) * size_t(height_) * rowBytes;
    for (int32_t y = 0; y < height_; ++y) {
      std::memcpy(flipped.get() + sliceStart + size_t(height_ - 1 - y) * rowBytes,
                  data_ + sliceStart + size_t(y) * rowBytes, rowBytes);
    }
  }
  ownedData_ = std::move(flipped);
  data_ = ownedData_.get();
  return data_;
}

int32_t T3dImage::GetGrey(int32_t x, int32_t y) {
  switch (format_) {
    case ifGrey:
    case ifHighColor:
      return data_[size_t(x) + size_t(y) * size_t(width_)];
    case ifRGB:
    case ifRGBA: {
      const uint8_t* p = PixelAt(x, y);
      // Weights 0.3, 0.59 and 0.11 on bytes 0, 1 and 2, capped at 255; e.g. (100, 200, 50) gives
      // 30 + 118 + 5.5 = 153.5, returned as 153.
      return int32_t(std::min(255.0, 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]));
    }
    default:
      return 0;
  }
}

void T3dImage::GetRGB(int32_t x, int32_t y, uint8_t rgb[3]) {
  switch (format_) {
    case ifGrey:
      rgb[0] = rgb[1] = rgb[2] = *PixelAt(x, y);
      break;
    case ifRGB:
    case ifRGBA:
      std::copy_n(PixelAt(x, y), 3, rgb);
      break;
    default:
      rgb[0] = rgb[1] = rgb[2] = 0;
  }
}

uint32_t T3dImage::GetPixel(int32_t x, int32_t y) {
  const uint8_t* p = PixelAt(x, y);
  switch (format_) {
    case ifGrey:
      // Byte 2 goes to bits 16 to 23 and byte 0 to bits 0 to 7; e.g. RGB bytes (10, 20, 30) give
      // 0xFF1E140A.
      return 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[0]) << 8 | p[0];
    case ifRGB:
      return 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    case ifRGBA:
      return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    default:
      return 0;
  }
}

void T3dImage::AssignContext(I3dContext* context) {
  if (!context) throw Exception("No rendering context to bind");
  context_ = TRef<I3dContext>(context);
  // RGBA matches the GL_RGBA bytes that ReadFromContext asks for. Setup marks the image ikBuffer,
  // so kind_ has to be set after it.
  Setup(nullptr, context->GetWidth(), context->GetHeight(), std::max(1, context->GetDepth()), ifRGBA);
  kind_ = ikContext;
}

void T3dImage::MakeNormalCubeFace(int32_t size, uint8_t face) {
  Setup(nullptr, size, size, 1, ifRGB);
  if (face > 5) return;
  const float h = float(size) / 2;
  for (int32_t e = 0; e < size; ++e) {
    for (int32_t f = 0; f < size; ++f) {
      const TVec3f n = TVector::Normalize(CubeFaceVector(face, h, float(e), float(f)));
      uint8_t* p = PixelAt(f, e);
      p[0] = UnitToByte(n.x);
      p[1] = UnitToByte(n.y);
      p[2] = UnitToByte(n.z);
    }
  }
}

void T3dImage::ReadFromContext() {
  if (kind_ == ikContext && context_) context_->ReadPixels(0, 0, width_, height_, data_);
}

TRef<I3dImage> CreateImage(const TPictureReader& reader) { return TRef<I3dImage>(new T3dImage(reader)); }

}  // namespace nt
