#include "shell/offline_show.h"

#include <cstring>
#include <string>

#include "render/exception.h"

namespace nt {

TOfflineShow::TOfflineShow(const TOfflineSettings& settings)
    : settings_(settings), clock_(settings.fps, settings.clock) {
  platform::SetClock(&clock_);
  std::string why;
  if (!platform::InitVideo("offscreen", &why))
    throw Exception("Unable to start offscreen rendering: " + why);
  window_ = std::make_unique<platform::TWindow>(platform::TWindowOptions::Hidden(settings.width, settings.height));
  TShowSettings show;
  show.hideCursor = show.maximize = show.switchDisplayMode = show.playSoundtrack = false;
  form_ = std::make_unique<TForm1>(*window_, show);
  form_->FormCreate();
}

TOfflineShow::~TOfflineShow() {
  form_.reset();
  window_.reset();
  platform::QuitVideo();
  platform::SetClock(nullptr);
}

void TOfflineShow::RenderFrame() {
  // The timer's tick at the end of this frame sees exactly one more frame step.
  clock_.Advance();
  form_->DrawFrame();
  ++frame_;
}

std::vector<uint8_t> TOfflineShow::ReadFrame() const {
  const int w = settings_.width, h = settings_.height;
  std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
  form_->Context()->ReadPixels(0, 0, w, h, rgba.data());
  // OpenGL reads bottom row first.
  std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = rgba.data() + size_t(h - 1 - y) * size_t(w) * 4;
    uint8_t* dst = rgb.data() + size_t(y) * size_t(w) * 3;
    for (int x = 0; x < w; ++x, src += 4, dst += 3) std::memcpy(dst, src, 3);
  }
  return rgb;
}

}  // namespace nt
