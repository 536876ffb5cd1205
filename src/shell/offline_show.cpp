#include "shell/offline_show.h"

#include <cstring>

#include "render/opengl/gl_table.h"

namespace nt {

TOfflineShow::TOfflineShow(const TOfflineSettings& settings)
    : settings_(settings),
      picture_(FourThreeArea(settings.width, settings.height)),
      clock_(settings.fps, settings.clock),
      window_(platform::TWindowOptions::Hidden(picture_.Width, picture_.Height)) {
  SetClock(&clock_);
  TShowSettings show;
  show.hideCursor = show.maximize = show.switchDisplayMode = show.playSoundtrack = false;
  show.debugLog = settings.debugLog;
  form_ = std::make_unique<TForm1>(window_, show, std::make_unique<TWindowDesktop>(window_));
  form_->FormCreate();
}

// The window and the video subsystem close after this, in that order.
TOfflineShow::~TOfflineShow() {
  form_.reset();
  SetClock(nullptr);
}

void TOfflineShow::RenderFrame() {
  // The timer's tick at the end of this frame sees exactly one more frame step.
  clock_.Advance();
  form_->DrawFrame();
  gl.glFinish();
  ++frame_;
}

void TOfflineShow::SkipFrame() {
  clock_.Advance();
  form_->SkipFrame();
  ++frame_;
}

std::vector<uint8_t> TOfflineShow::ReadFrame() {
  const int w = picture_.Width, h = picture_.Height;
  rgba_.resize(size_t(w) * size_t(h) * 4);
  form_->Context()->ReadPixels(0, 0, w, h, rgba_.data());
  // OpenGL reads bottom row first; the picture goes between the black bars.
  const int top = picture_.FullHeight - picture_.Y - h;
  std::vector<uint8_t> rgb(size_t(picture_.FullWidth) * size_t(picture_.FullHeight) * 3);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = rgba_.data() + size_t(h - 1 - y) * size_t(w) * 4;
    uint8_t* dst = rgb.data() + (size_t(top + y) * size_t(picture_.FullWidth) + size_t(picture_.X)) * 3;
    for (int x = 0; x < w; ++x, src += 4, dst += 3) std::memcpy(dst, src, 3);
  }
  return rgb;
}

}  // namespace nt
