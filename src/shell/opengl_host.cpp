/*
 * Assembles the rendering layer's OpenGL host from platform parts: the GL and GLU libraries
 * through the process loader, the window-system entry, the data-file pictures, and a factory that
 * wraps the platform's resolution change for a window handle.
 */
#include "shell/opengl_host.h"

#include "platform/dynamic_library.h"
#include "platform/gl_surface.h"
#include "platform/res_change.h"
#include "platform/window.h"
#include "resources/image_decoder.h"

namespace nt {
namespace {

// The platform's switch, as the rendering layer asks for one.
class TPlatformModeSwitch final : public TDisplayModeSwitch {
 public:
  explicit TPlatformModeSwitch(platform::TWindow& window) : change_(window) {}
  void SetWidth(int32_t v) override { change_.SetWidth(v); }
  void SetHeight(int32_t v) override { change_.SetHeight(v); }
  void SetBitsPerPixel(int32_t v) override { change_.SetBitsPerPixel(v); }
  void SetRefreshRate(int32_t v) override { change_.SetRefreshRate(v); }
  int32_t Apply() override { return change_.Apply(); }

 private:
  TResChange change_;
};

}  // namespace

TOpenGLHost PlatformOpenGLHost() {
  TOpenGLHost host;
  host.gl = {platform::ProcessLibrary("libGL.so.1"), platform::ProcessLibrary("libGLU.so.1"), platform::GlSurfaceEntry};
  host.pictures = DataFilePictures();
  // Each call makes a new switch for the window behind the handle, so every request gets its own
  // TResChange.
  host.displayModeSwitch = [](TWindowHandle window) -> std::unique_ptr<TDisplayModeSwitch> {
    return std::make_unique<TPlatformModeSwitch>(*platform::TWindow::FromHandle(window));
  };
  return host;
}

}  // namespace nt
