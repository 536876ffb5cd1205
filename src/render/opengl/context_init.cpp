/*
 * Brings a window context up. It takes the window's drawable, optionally goes full screen, and
 * ranks the device's cached pixel formats to pick one. It then creates its own rendering context
 * and makes it current. The first context to reach that point loads the extensions and becomes the
 * device's main context, and only after that are the caps read, since QueryCaps depends on
 * extension status.
 */
#include "base/exception.h"
#include "render/display_mode_switch.h"
#include "render/opengl/context.h"
#include "render/opengl/gl_loader.h"
#include "render/opengl/gl_table.h"
#include "render/opengl/pixel_formats.h"

namespace nt {

void T3dOpenglContext::Initialize(const TContextParams& p) {
  // With NoInit the context gets neither a drawable nor a rendering context.
  if (p.NoInit) return;
  dc_ = gl.surfGetDrawable(wnd_);
  if (p.Fullscreen) TakeFullscreen(p);

  const TRef<I3dOpenglDeviceAccess> device = QueryAs<I3dOpenglDeviceAccess>(device_);
  // Without the device's OpenGL access the context may already be full screen, but it has no pixel
  // format and no rendering context.
  if (!device) return;
  ChoosePixelFormatAndCreateRC(*device->GetPixelformats(dc_), p);
  // A window that keeps a 4:3 picture draws into it from the first frame on.
  if (ClientArea().Framed()) ResetViewport();
  // This runs only after the new context has been made current, because extension lookups need a
  // current context.
  if (!device_->GetMainContext()) {
    LoadExtensions();
    device_->SetMainContext(this);
  }
  QueryCaps();
}

void T3dOpenglContext::TakeFullscreen(const TContextParams& p) {
  // A zero or negative size skips the display-mode change, but the window is still made full
  // screen.
  if (p.Width >= 1 && p.Height >= 1) {
    const TRef<I3dOpenglDeviceAccess> device = QueryAs<I3dOpenglDeviceAccess>(device_);
    // Only the device's first full-screen context switches the display mode.
    if (TDisplayModeSwitch* mode = device ? device->AcquireResChange() : nullptr) {
      mode->SetWidth(p.Width);
      mode->SetHeight(p.Height);
      mode->SetBitsPerPixel(p.BitsPerPixel);
      mode->SetRefreshRate(p.Frequency);
      mode->Apply();
    }
  }
  gl.surfMakeWindowFullscreen(wnd_);
}

void T3dOpenglContext::ChoosePixelFormatAndCreateRC(T3dOpenglPixelformats& formats,
                                                    const TContextParams& p) {
  // Each later sort is the stronger key: hardware/generic, then double buffering,
  // then stereo/mono, then colour, depth and stencil bits.
  SortPixelformats(formats, {pcStencilBits, pcDepthBits, pcColorBits});
  SortPixelformats(formats, {p.Stereo ? pcStereo : pcMono});
  // A DoubleBuffer value of 0 or less only leaves double buffering out of the ranking; it does not
  // exclude double-buffered formats.
  if (p.DoubleBuffer > 0) SortPixelformats(formats, {pcDoubleBuffer});
  SortPixelformats(formats, {p.PreferGeneric ? pcGeneric : pcHardware});
  if (formats.Count() == 0) throw Exception("No OpenGL pixel format available");

  // After the sorts, the first entry is the best match, and it is the only one tried.
  const int32_t index = formats.Format(0)->Index;
  SetPixelFormatIndex(index);
  TPixelFormatDescriptor descriptor{};
  // The descriptor is filled from the chosen index and then passed back when that format is set.
  gl.surfDescribePixelFormat(dc_, index, &descriptor);
  gl.surfSetPixelFormat(dc_, index, &descriptor);

  rc_ = gl.surfCreateContext(dc_);
  if (!rc_) throw Exception("Unable to create an OpenGL context");
  // The flag marks a handle created here, as opposed to one received through SetRC.
  ownsRC_ = true;
  gl.surfMakeCurrent(dc_, rc_);
  gl.glEnable(GL_DEPTH_TEST);
}

void T3dOpenglContext::QueryCaps() {
  // Defaults to 1 unit; only when multitexture is usable is the driver's maximum read instead.
  // BlendMatrices is likewise 2 with the extension and 1 without it.
  caps_.TextureUnits = 1;
  if (ExtensionUsable(extMultitexture)) {
    GLint units = 0;
    gl.glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    caps_.TextureUnits = units;
  }
  caps_.BlendMatrices = ExtensionUsable(extBlendMatrices) ? 2 : 1;
}

}  // namespace nt
