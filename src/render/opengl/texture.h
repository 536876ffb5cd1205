// An OpenGL texture object filled from images (one, or six cube faces) or,
// for render to texture, from a rectangle of a context's frame buffer.
#pragma once

#include <cstdint>
#include <vector>

#include <GL/gl.h>

#include "render/interfaces.h"

namespace nt {

// The GL target of a texture kind (0 for tkNone).
GLenum TextureTarget(TTextureKind kind);

class T3dOpenglTexture final : public TInterfacedObject<I3dOpenglTextureAccess, I3dTexture> {
 public:
  T3dOpenglTexture() = default;

  // I3dOpenglTextureAccess
  uint32_t GetTextureName() override { return name_; }
  void SetTextureName(uint32_t name) override { name_ = name; }
  // Defines the bound texture from its images.
  void UploadImages() override;

  // I3dTexture
  void AllocateImages() override;
  TRef<I3dDevice> GetDevice() override { return device_; }
  void SetDevice(I3dDevice* d) override { device_ = TRef<I3dDevice>(d); }
  void SetParams(const T3dTextureParams& p) override;
  void MakeNormalCubeMap(int32_t size) override;
  TTextureSize GetSize(int32_t) override { return {width_, height_, depth_}; }
  T3dImageInfo GetImageInfo(int32_t index) override;
  // Refreshes the texture from its source context's frame buffer, or from image 0.
  void Update(int32_t, int32_t) override;
  TTextureKind GetKind() override { return kind_; }
  void Lock() override;
  void Unlock() override;
  TRef<I3dImage> GetImage(int32_t index) override;
  TRef<I3dContext> GetSourceContext(int32_t) override { return sourceContext_; }
  void Upload() override;
  void Bind() override;

 private:
  ~T3dOpenglTexture() override;

  TRef<I3dImage> BlankImage(int channels) const;
  GLint InternalFormatFor(I3dImage& image) const;
  void UploadImage(GLenum target, I3dImage& image, bool buildMipmaps) const;

  uint32_t name_ = 0;
  TRef<I3dDevice> device_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t depth_ = 0;
  TTextureFormat format_ = tfUseImage;
  TTextureKind kind_ = tkNone;
  bool filter_ = false;
  TTextureWrap wrap_ = twClamp;
  TMipmapMode mipmap_ = mmNone;
  std::vector<TRef<I3dImage>> images_;  // one, or six cube faces +X, -X, +Y, -Y, +Z, -Z
  TRef<I3dContext> sourceContext_;
};

}  // namespace nt
