/*
 * Keeps a texture's size, kind, format, filter, wrap and mipmap settings with one source image per
 * face, and turns them into OpenGL calls. SetParams fixes the size and the image slots from an
 * image, a frame-buffer context or explicit sizes; AllocateImages or MakeNormalCubeMap fill the
 * empty slots. Upload binds and sends parameters and images, Bind enables and binds for drawing,
 * and Update refreshes level 0 of a 2D texture.
 */
#include "render/opengl/texture.h"

#include <algorithm>

#include "base/exception.h"
#include "render/opengl/gl_enum_lookup.h"
#include "render/opengl/gl_error.h"
#include "render/opengl/gl_table.h"
#include "render/image.h"

namespace nt {
namespace {

constexpr GLenum kTargets[] = {0, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP};
// Indexed like kTargets: the 2D kind and the cube map set S and T, and the 3D kind also sets R.
constexpr int kWrapCoordinateCounts[] = {0, 1, 2, 3, 2};
constexpr GLenum kWrapCoordinates[] = {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R};
constexpr GLenum kWraps[] = {GL_CLAMP, GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_BORDER};
constexpr GLenum kCubeFaces[] = {
    GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Y,
    GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Z, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
};
constexpr int kCubeFaceCount = 6;

// Internal format per TTextureFormat; 0 where the format names none.
constexpr GLenum kInternalFormats[] = {
    0, GL_ALPHA8, GL_LUMINANCE8, GL_LUMINANCE8_ALPHA8, 0, 0, GL_RGB8, 0, 0, 0, GL_RGB8, GL_RGBA8,
};
// Channels per TTextureFormat of an image made for the texture.
constexpr int kChannelCounts[] = {4, 1, 1, 2, 1, 2, 3, 1, 1, 1, 3, 4};

// Pixel layout per image format.
constexpr GLenum kPixelLayouts[] = {GL_ALPHA, GL_LUMINANCE, GL_RGB, GL_RGB, GL_RGBA};

// Formats past the table count as four channels.
int ChannelCount(TTextureFormat format) { return LookupOr(kChannelCounts, format, 4); }

// A context source fills the texture from the frame buffer, which these formats cannot take.
int ContextChannelCount(TTextureFormat format) {
  switch (format) {
    // These throw after sourceContext_ has been reset, so a failed call leaves no source context.
    case tfUseImage: throw Exception("can't have a use image as context texturekind");
    case tfNormalMap: throw Exception("NormalMap not implemeted");
    case tfDepthMap8: throw Exception("DepthMap8 not implemeted");
    case tfDepthMap16: throw Exception("DepthMap16 not implemeted");
    case tfDepthMap24: throw Exception("DepthMap24 not implemeted");
    default: return ChannelCount(format);
  }
}

GLenum PixelLayout(I3dImage& image) { return LookupGL(kPixelLayouts, image.GetFormat()); }

}  // namespace

GLenum TextureTarget(TTextureKind kind) { return LookupGL(kTargets, kind); }

T3dOpenglTexture::~T3dOpenglTexture() {
  // A zero name is skipped.
  if (name_) gl.glDeleteTextures(1, &name_);
}

void T3dOpenglTexture::SetParams(const T3dTextureParams& p) {
  if (p.Image) {
    width_ = p.Image->GetWidth();
    height_ = p.Image->GetHeight();
    depth_ = p.Image->GetDepth();
  } else if (p.Context) {
    width_ = p.Context->GetWidth();
    height_ = p.Context->GetHeight();
    depth_ = p.Context->GetDepth();
  } else {
    // Without an image or a context, the requested sizes are clamped to at least 1, so 0 by 0
    // becomes 1 by 1.
    width_ = std::max(1, p.Width);
    height_ = std::max(1, p.Height);
    depth_ = std::max(1, p.Depth);
  }
  format_ = p.Format;
  kind_ = p.Kind;
  filter_ = p.Filter;
  wrap_ = p.Wrap;
  mipmap_ = p.Mipmap;

  // Each kind resets its slots to empty: one slot for 2D and 3D, six for a cube map. 2D textures
  // and cube faces force depth 1.
  switch (kind_) {
    case tkNone: throw Exception("can't have a tkNone Texture");
    case tk1D: throw Exception("not implemeted");
    case tk2D:
      images_.assign(1, nullptr);
      depth_ = 1;
      break;
    case tk3D:
      images_.assign(1, nullptr);
      break;
    case tkCubeMap:
      images_.assign(kCubeFaceCount, nullptr);
      depth_ = 1;
      break;
    default: throw Exception(Format("unknown texture kind %u", unsigned(kind_)));
  }

  if (p.Image) images_[0] = p.Image;
  // Cleared first so that a context from an earlier call does not linger when this call has none.
  sourceContext_ = nullptr;
  if (p.Context) {
    // A context source keeps a blank image in slot 0, sized like the context.
    images_[0] = BlankImage(ContextChannelCount(format_));
    sourceContext_ = p.Context;
  }
}

TRef<I3dImage> T3dOpenglTexture::BlankImage(int channels) const {
  TRef<I3dImage> image = CreateImage();
  // Image formats 1, 3 and 4 hold that many bytes per pixel.
  image->Setup(nullptr, width_, height_, depth_, T3dImageFormat(channels));
  return image;
}

void T3dOpenglTexture::AllocateImages() {
  for (TRef<I3dImage>& image : images_)
    if (!image) image = BlankImage(ChannelCount(format_));
}

void T3dOpenglTexture::MakeNormalCubeMap(int32_t size) {
  T3dTextureParams p;
  p.Width = p.Height = size;
  p.Depth = 1;
  p.Mipmap = mmAutoOnly;
  p.Wrap = twClampToEdge;
  p.Filter = true;
  p.Kind = tkCubeMap;
  SetParams(p);
  // Set after SetParams, which copies p.Format over format_.
  format_ = tfNormalMap;
  for (int face = 0; face < kCubeFaceCount; ++face) {
    // Faces are built in kCubeFaces order (+X, -X, +Y, -Y, +Z, -Z) as face numbers 0 to 5.
    images_[size_t(face)] = CreateImage();
    images_[size_t(face)]->MakeNormalCubeFace(size, uint8_t(face));
  }
}

T3dImageInfo T3dOpenglTexture::GetImageInfo(int32_t index) {
  T3dImageInfo info;
  // An out-of-range index or an empty slot leaves every field at its default.
  if (TRef<I3dImage> image = GetImage(index)) {
    info.Width = image->GetWidth();
    info.Height = image->GetHeight();
    info.Depth = image->GetDepth();
    info.Data = image->GetData();
  }
  return info;
}

TRef<I3dImage> T3dOpenglTexture::GetImage(int32_t index) {
  return index >= 0 && size_t(index) < images_.size() ? images_[size_t(index)] : nullptr;
}

void T3dOpenglTexture::Update(int32_t, int32_t) {
  if (sourceContext_) {
    // Copies a width_ by height_ block from the frame buffer's lower-left corner into level 0 at
    // offset 0,0.
    gl.glBindTexture(GL_TEXTURE_2D, name_);
    gl.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
  } else if (TRef<I3dImage> image = GetImage(0)) {
    // This branch does not bind, so it writes into whatever texture is bound to GL_TEXTURE_2D.
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->GetWidth(), image->GetHeight(), PixelLayout(*image),
                       GL_UNSIGNED_BYTE, image->GetData());
  }
  CheckGLError("Error %x");
}

void T3dOpenglTexture::Lock() { throw Exception("not implemented"); }

void T3dOpenglTexture::Unlock() { throw Exception("not implemented"); }

void T3dOpenglTexture::Upload() {
  gl.glBindTexture(TextureTarget(kind_), name_);
  UploadImages();
}

void T3dOpenglTexture::Bind() {
  const GLenum target = TextureTarget(kind_);
  gl.glEnable(target);
  gl.glBindTexture(target, name_);
}

void T3dOpenglTexture::UploadImages() {
  const GLenum target = TextureTarget(kind_);
  const bool driverMipmaps = ExtensionUsable(extGenerateMipmap);
  // mmMipmaps always filters through mipmaps, which the driver builds when it can and
  // gluBuild2DMipmaps builds otherwise. mmAutoOnly uses mipmaps only with driver generation;
  // otherwise the minification filter stays GL_LINEAR.
  const bool linearMipmap = mipmap_ == mmMipmaps || (mipmap_ == mmAutoOnly && driverMipmaps);

  const int wrapCoordinates = LookupOr(kWrapCoordinateCounts, kind_, 0);
  for (int i = 0; i < wrapCoordinates; ++i)
    gl.glTexParameteri(target, kWrapCoordinates[i], GLint(LookupGL(kWraps, wrap_)));
  if (filter_) {
    gl.glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(target, GL_TEXTURE_MIN_FILTER, linearMipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  } else {
    gl.glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  }
  // Set before the level-0 upload so that the driver generates the other levels from it.
  if (mipmap_ != mmNone && driverMipmaps) gl.glTexParameteri(target, GL_GENERATE_MIPMAP_SGIS, 1);

  // A 3D texture receives its parameters only; no image data is sent here.
  if (kind_ == tk3D) return;
  // Image rows are packed; an RGB row of odd width is not 4-byte aligned.
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool buildMipmaps = mipmap_ == mmMipmaps && !driverMipmaps;
  if (kind_ == tkCubeMap) {
    // Drops earlier errors so the check below reports only the face uploads; empty faces are
    // skipped.
    ClearGLError();
    for (int face = 0; face < kCubeFaceCount; ++face)
      if (TRef<I3dImage> image = GetImage(face)) UploadImage(kCubeFaces[face], *image, buildMipmaps);
    CheckGLError("error in Cubemap upload, errnum : %x");
  } else if (TRef<I3dImage> image = GetImage(0)) {
    UploadImage(GL_TEXTURE_2D, *image, buildMipmaps);
  }
}

// Formats that name no internal format take the image's own layout.
GLint T3dOpenglTexture::InternalFormatFor(I3dImage& image) const {
  const GLenum internal = LookupOr(kInternalFormats, format_, GLenum(0));
  // For example, a format whose entry is GL_RGBA8 uses that entry, while one whose entry is 0
  // takes the image's layout, GL_RGB for image format 3.
  return GLint(internal ? internal : PixelLayout(image));
}

void T3dOpenglTexture::UploadImage(GLenum target, I3dImage& image, bool buildMipmaps) const {
  const GLint internal = InternalFormatFor(image);
  const GLenum layout = PixelLayout(image);
  // Always unsigned bytes with no border; gluBuild2DMipmaps sends every level, glTexImage2D only
  // level 0.
  if (buildMipmaps)
    gl.gluBuild2DMipmaps(target, internal, image.GetWidth(), image.GetHeight(), layout, GL_UNSIGNED_BYTE,
                         image.GetData());
  else
    gl.glTexImage2D(target, 0, internal, image.GetWidth(), image.GetHeight(), 0, layout, GL_UNSIGNED_BYTE,
                    image.GetData());
}

}  // namespace nt
