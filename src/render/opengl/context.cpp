/*
 * Implements I3dContext for OpenGL on top of the gl function table. It keeps a window, its
 * drawable and a rendering handle, and it tracks scene state so that EndScene can check call
 * order. For a framed window it clears the margins around the picture after each swap. Width and
 * height come from the offscreen values or, on each call, from the window's client area.
 */
#include "render/opengl/context.h"

#include "base/exception.h"
#include "render/opengl/gl_table.h"

namespace nt {

// Every texture unit starts out targeting GL_TEXTURE_2D.
T3dOpenglContext::T3dOpenglContext() { unitTargets_.fill(GL_TEXTURE_2D); }

T3dOpenglContext::~T3dOpenglContext() {
  // Offscreen contexts share the first context's handle; only its creator deletes it.
  if (ownsRC_ && rc_) gl.surfDeleteContext(rc_);
}

TRef<I3dContext> CreateOpenglContext() { return TRef<I3dContext>(new T3dOpenglContext); }

void T3dOpenglContext::SetRC(TGLContextHandle rc) {
  rc_ = rc;
  ownsRC_ = false;
}

void T3dOpenglContext::MakeCurrent() { gl.surfMakeCurrent(dc_, rc_); }

void T3dOpenglContext::ReleaseCurrent() { gl.surfMakeCurrent(nullptr, nullptr); }

void T3dOpenglContext::BeginScene() { inScene_ = true; }

void T3dOpenglContext::EndScene() {
  // The open-polygon check comes first, so that error wins when both apply.
  if (inPoly_) throw Exception("Called Endscene without a EndPoly");
  if (!inScene_) throw Exception("Called Endscene without a beginscene");
  inScene_ = false;
}

void T3dOpenglContext::Clear(TClearBuffers b) {
  GLbitfield mask = 0;
  if (b & cbColor) mask |= GL_COLOR_BUFFER_BIT;
  if (b & cbDepth) mask |= GL_DEPTH_BUFFER_BIT;
  if (b & cbStencil) mask |= GL_STENCIL_BUFFER_BIT;
  gl.glClear(mask);
}

void T3dOpenglContext::SwapBuffers() {
  gl.surfSwapBuffers(dc_);
  // What a swap leaves in the back buffer is undefined, margins included.
  if (framed_.Framed()) ClearMargins();
}

void T3dOpenglContext::ClearMargins() {
  // E.g. a full area of 800 x 600 with a 600 x 500 picture at (100, 50): left margin 100 wide,
  // right from x 700, bottom 50 high, top from y 550.
  const TClientArea& a = framed_;
  const struct {
    int32_t x, y, width, height;
  } margins[] = {
      {0, 0, a.X, a.FullHeight},                                            // left
      {a.X + a.Width, 0, a.FullWidth - a.X - a.Width, a.FullHeight},        // right
      {0, 0, a.FullWidth, a.Y},                                             // bottom
      {0, a.Y + a.Height, a.FullWidth, a.FullHeight - a.Y - a.Height},      // top
  };
  // The current clear color is saved and restored, so only the margins are cleared to black.
  GLfloat clearColor[4];
  gl.glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  gl.glClearColor(0, 0, 0, 1);
  for (const auto& m : margins) {
    // A margin of zero width or height, as when the picture fills that side, is skipped.
    if (m.width <= 0 || m.height <= 0) continue;
    gl.glScissor(m.x, m.y, m.width, m.height);
    gl.glClear(GL_COLOR_BUFFER_BIT);
  }
  gl.glScissor(a.X, a.Y, a.Width, a.Height);
  gl.glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
}

TRef<I3dDevice> T3dOpenglContext::GetDevice() { return TRef<I3dDevice>(device_); }

void T3dOpenglContext::SetWindowHandle(TWindowHandle wnd) {
  // Same window with a drawable already fetched: nothing to do.
  if (wnd == wnd_ && dc_) return;
  wnd_ = wnd;
  dc_ = wnd ? gl.surfGetDrawable(wnd) : nullptr;
}

TClientArea T3dOpenglContext::ClientArea() const {
  TClientArea area;
  gl.surfGetClientArea(wnd_, &area);
  return area;
}

// A framed window's picture is what the effects see as the window.
int32_t T3dOpenglContext::GetWidth() { return offscreen_ ? offscreenWidth_ : ClientArea().Width; }

int32_t T3dOpenglContext::GetHeight() { return offscreen_ ? offscreenHeight_ : ClientArea().Height; }

void T3dOpenglContext::ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height, void* buffer) {
  gl.glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, buffer);
}

}  // namespace nt
