/*
 * Manages the device's contexts and textures, plus its lazily built pixel-format list and
 * display-mode switch. The first CreateContext loads the OpenGL entry points, remembers the window
 * and fully initialises a context on it. Each later call creates an offscreen context that borrows
 * the first context's rendering context and window. A texture is made first, then given its
 * parameters, and only then given a name from glGenTextures.
 */
#include "render/opengl/device.h"

#include "render/opengl/context.h"
#include "render/opengl/gl_loader.h"
#include "render/opengl/gl_table.h"
#include "render/opengl/texture.h"
#include "render/timing.h"
#include "render/image.h"

namespace nt {

T3dOpenGLDevice::T3dOpenGLDevice(TOpenGLHost host) : host_(std::move(host)), timing_(CreateTiming()) {}

TRef<I3dDevice> CreateOpenGLDevice(const TOpenGLHost& host) { return TRef<I3dDevice>(new T3dOpenGLDevice(host)); }

TRef<I3dContext> T3dOpenGLDevice::CreateContext(TWindowHandle wnd, const TContextParams& params) {
  TRef<I3dContext> context;
  // The first context stays at the front, since contexts_ only ever grows.
  if (contexts_.empty()) {
    // The context reaches the window through the surface entries of the table.
    if (host_.gl.core) LoadOpenGL(host_.gl);
    window_ = wnd;
    context = CreateOpenglContext();
    context->SetDevice(this);
    context->SetWindowHandle(wnd);
    // Initialize runs after SetDevice and SetWindowHandle, because it reads both device_ and wnd_.
    context->Initialize(params);
  } else {
    // Offscreen contexts are never initialised; of params, only Width and Height are read.
    context = CreateOffscreenContext(params);
  }
  contexts_.push_back(context);
  return context;
}

TRef<I3dContext> T3dOpenGLDevice::CreateOffscreenContext(const TContextParams& params) {
  const TRef<I3dContext>& first = contexts_.front();
  TRef<I3dContext> context = CreateOpenglContext();
  // The handle stays owned by the first context, and this context draws through it.
  QueryAs<I3dOpenglContextAccess>(context)->SetRC(QueryAs<I3dOpenglContextAccess>(first)->GetRC());
  context->SetOffscreen(true);
  context->SetWindowHandle(first->GetWindowHandle());
  context->SetWidth(params.Width);
  context->SetHeight(params.Height);
  // The depth is fixed at 1, whatever params holds.
  context->SetDepth(1);
  context->SetDevice(this);
  return context;
}

TRef<I3dTexture> T3dOpenGLDevice::NamedTexture(const TRef<I3dTexture>& texture) {
  GLuint name = 0;
  // Every texture from this device passes through here, so each one gets a fresh GL name.
  gl.glGenTextures(1, &name);
  QueryAs<I3dOpenglTextureAccess>(texture)->SetTextureName(name);
  return texture;
}

TRef<I3dTexture> T3dOpenGLDevice::CreateTexture(const T3dTextureParams& params) {
  TRef<I3dTexture> texture(new T3dOpenglTexture);
  texture->SetDevice(this);
  texture->SetParams(params);
  return NamedTexture(texture);
}

TRef<I3dTexture> T3dOpenGLDevice::CreateNormalCubeMap(int32_t size) {
  TRef<I3dTexture> texture(new T3dOpenglTexture);
  texture->SetDevice(this);
  texture->MakeNormalCubeMap(size);
  return NamedTexture(texture);
}

TRef<I3dTexture> T3dOpenGLDevice::CreateTextureFromFile(const char* fileName, int32_t, int32_t, int32_t,
                                                        uint8_t mipmap, bool filter, uint8_t wrap,
                                                        uint8_t format, uint8_t kind, uint8_t skip) {
  // A nonzero skip returns null without reading the file.
  if (skip) return nullptr;
  T3dTextureParams params;
  params.Image = CreateImage(host_.pictures);
  params.Image->LoadFromFileName(fileName);
  // The image is flipped because OpenGL takes a texture's first row as its bottom row.
  params.Image->FlipVertical();
  params.Mipmap = TMipmapMode(mipmap);
  params.Filter = filter;
  params.Wrap = TTextureWrap(wrap);
  params.Format = TTextureFormat(format);
  params.Kind = TTextureKind(kind);
  return CreateTexture(params);
}

T3dOpenglPixelformats* T3dOpenGLDevice::GetPixelformats(TSurfaceHandle dc) {
  // Built once from the first caller's surface; later calls return the same list.
  if (!pixelformats_) {
    pixelformats_ = std::make_unique<T3dOpenglPixelformats>();
    pixelformats_->Enumerate(dc);
  }
  return pixelformats_.get();
}

TDisplayModeSwitch* T3dOpenGLDevice::AcquireResChange() {
  // Returns null once the switch has been acquired, or when the host supplies no factory. The
  // switch then lives in resChange_ for as long as the device does.
  if (resChange_ || !host_.displayModeSwitch) return nullptr;
  resChange_ = host_.displayModeSwitch(window_);
  return resChange_.get();
}

}  // namespace nt
