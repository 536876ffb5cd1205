// The entry object of the rendering layer on OpenGL: creates the window's
// context (and offscreen contexts sharing it), textures and the frame timer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "render/display_mode_switch.h"
#include "render/image.h"
#include "render/interfaces.h"
#include "render/opengl/gl_loader.h"
#include "render/opengl/pixel_formats.h"

namespace nt {

// What the device needs from the layers beside and below it, handed over by
// whoever makes it: where OpenGL's entry points are found (no lookups: the
// table is filled already, as the tests' recorder does), how textures read
// picture files, and the display-mode switch a full-screen context asks for.
struct TOpenGLHost {
  TGLLookups gl;
  TPictureReader pictures;
  std::function<std::unique_ptr<TDisplayModeSwitch>(TWindowHandle window)> displayModeSwitch;
};

class T3dOpenGLDevice final : public TInterfacedObject<I3dDevice, I3dOpenglDeviceAccess> {
 public:
  explicit T3dOpenGLDevice(TOpenGLHost host);

  // I3dDevice
  TRef<I3dContext> GetMainContext() override { return mainContext_; }
  void SetMainContext(I3dContext* c) override { mainContext_ = TRef<I3dContext>(c); }
  // The first call initialises a context on the window; later calls make offscreen
  // contexts of params.Width x params.Height that share it (wnd is then not read).
  TRef<I3dContext> CreateContext(TWindowHandle wnd, const TContextParams& params) override;
  TRef<I3dTexture> CreateTexture(const T3dTextureParams& params) override;
  TRef<I3dTexture> CreateNormalCubeMap(int32_t size) override;
  TRef<I3dTiming> GetTiming() override { return timing_; }
  void ReservedQuery(void**) override {}
  TRef<I3dTexture> CreateTextureFromFile(const char* fileName, int32_t, int32_t, int32_t, uint8_t mipmap,
                                         bool filter, uint8_t wrap, uint8_t format, uint8_t kind,
                                         uint8_t skip) override;

  // I3dOpenglDeviceAccess
  // Enumerated on the first call; the cached list afterwards (dc is then not read).
  T3dOpenglPixelformats* GetPixelformats(TSurfaceHandle dc) override;
  // The device's mode switcher on the first call, null on every later one.
  TDisplayModeSwitch* AcquireResChange() override;

 private:
  ~T3dOpenGLDevice() override = default;

  TRef<I3dContext> CreateOffscreenContext(const TContextParams& params);
  TRef<I3dTexture> NamedTexture(const TRef<I3dTexture>& texture);

  // Declared first so that they go last: the contexts go before the mode
  // switcher, which puts the desktop mode back.
  TOpenGLHost host_;
  TWindowHandle window_ = nullptr;  // the first context's, which a full-screen mode belongs to
  std::unique_ptr<T3dOpenglPixelformats> pixelformats_;
  std::unique_ptr<TDisplayModeSwitch> resChange_;
  TRef<I3dContext> mainContext_;
  std::vector<TRef<I3dContext>> contexts_;  // in creation order; keeps them alive
  TRef<I3dTiming> timing_;
};

TRef<I3dDevice> CreateOpenGLDevice(const TOpenGLHost& host);

}  // namespace nt
