#include "render/opengl/context.h"

#include "render/exception.h"
#include "render/opengl/gl_table.h"

namespace nt {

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
  if (inPoly_) throw Exception("Called Endscene without a EndPoly");
  if (!inScene_) throw Exception("Called Endscene without a beginscene");
  inScene_ = false;
}

void T3dOpenglContext::Clear(TClearBuffers b) {
  GLbitfield mask = 0;
  if (b & 1) mask |= GL_COLOR_BUFFER_BIT;
  if (b & 2) mask |= GL_DEPTH_BUFFER_BIT;
  if (b & 4) mask |= GL_STENCIL_BUFFER_BIT;
  gl.glClear(mask);
}

void T3dOpenglContext::SwapBuffers() { gl.surfSwapBuffers(dc_); }

TRef<I3dDevice> T3dOpenglContext::GetDevice() { return TRef<I3dDevice>(device_); }

void T3dOpenglContext::SetWindowHandle(TWindowHandle wnd) {
  if (wnd == wnd_ && dc_) return;
  wnd_ = wnd;
  dc_ = wnd ? gl.surfGetDrawable(wnd) : nullptr;
}

T3dOpenglContext::TClientSize T3dOpenglContext::ClientSize() const {
  TClientSize size;
  gl.surfGetClientSize(wnd_, &size.width, &size.height);
  return size;
}

int32_t T3dOpenglContext::GetWidth() { return offscreen_ ? offscreenWidth_ : ClientSize().width; }

int32_t T3dOpenglContext::GetHeight() { return offscreen_ ? offscreenHeight_ : ClientSize().height; }

void T3dOpenglContext::ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height, void* buffer) {
  gl.glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, buffer);
}

}  // namespace nt
