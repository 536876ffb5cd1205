// The rendering layer's in-memory picture: width x height x depth pixels in
// one of the T3dImageFormat layouts, loaded from TGA or JPEG files, set up
// with a buffer, or bound to a context for frame-buffer read-back.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/picture_reader.h"
#include "render/interfaces.h"
#include "render/ref_counted.h"

namespace nt {

// Bytes per pixel of a format; 0 for values outside the table.
int BytesPerPixelOf(T3dImageFormat format);

class T3dImage : public TInterfacedObject<I3dImage> {
 public:
  // Without a reader, loading a file or a stream throws.
  explicit T3dImage(TPictureReader reader = {}) : reader_(std::move(reader)) {}

  void LoadFromFile(std::string_view name) override;
  void LoadFromStream(TStream& stream) override;
  void AssignBitmap(const TBitmap& bitmap) override;
  void SetupFromInfo(const T3dImageInfo& info) override;
  void Reserved() override {}
  void* FlipVertical() override;
  void* GetData() override { return data_; }
  int32_t GetWidth() override { return width_; }
  int32_t GetHeight() override { return height_; }
  int32_t GetDepth() override { return depth_; }
  T3dImageFormat GetFormat() override { return format_; }
  int32_t GetGrey(int32_t x, int32_t y) override;
  void GetRGB(int32_t x, int32_t y, uint8_t rgb[3]) override;
  uint32_t GetPixel(int32_t x, int32_t y) override;
  void LoadFromFileName(const char* name) override;
  void Setup(void* data, int32_t width, int32_t height, int32_t depth, T3dImageFormat format) override;
  void AssignContext(I3dContext* context) override;
  void MakeNormalCubeFace(int32_t size, uint8_t face) override;
  void* GetObject() override { return this; }
  T3dImageKind GetKind() override { return kind_; }
  TRef<I3dContext> GetContext() override { return context_; }
  void ReadFromContext() override;

  // Size in bytes of the pixel buffer as the image describes it.
  size_t DataSize() const;

 private:
  ~T3dImage() override = default;
  uint8_t* PixelAt(int32_t x, int32_t y) const;
  void Allocate(size_t bytes);

  TPictureReader reader_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t depth_ = 0;
  T3dImageFormat format_ = ifNone;
  uint8_t* data_ = nullptr;
  int32_t bytesPerPixel_ = 0;
  T3dImageKind kind_ = ikFresh;
  TRef<I3dContext> context_;
  // Set when the image allocated the pixels itself; a caller's buffer stays the caller's.
  std::unique_ptr<uint8_t[]> ownedData_;
};

TRef<I3dImage> CreateImage(const TPictureReader& reader = {});

}  // namespace nt
