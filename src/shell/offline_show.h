// The show rendered offline: an offscreen window, the fixed-step clock, and
// frames drawn one by one from show time 0.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/window.h"
#include "shell/form.h"
#include "shell/offline_clock.h"

namespace nt {

struct TOfflineSettings {
  int fps = 30;
  int width = 800, height = 600;
  TTimeOfDay clock;
  TDebugLogAddress debugLog;
};

class TOfflineShow {
 public:
  // Starts the show as start-up would, without touching the desktop or playing sound.
  // Throws nt::Exception with a one-line reason when something is missing.
  explicit TOfflineShow(const TOfflineSettings& settings);
  ~TOfflineShow();
  TOfflineShow(const TOfflineShow&) = delete;
  TOfflineShow& operator=(const TOfflineShow&) = delete;

  // Draws the next frame and waits until it is complete, so that no work piles
  // up in the renderer's queue; its DrawFrame reads a total time of Frame() / fps seconds.
  void RenderFrame();
  // Runs the next frame exactly as RenderFrame would (every effect, the random
  // generator, the frame timer, the debug log) but produces no pixels: a small
  // fraction of the cost, for seeking to the first frame that is wanted.
  void SkipFrame();
  // Number of the frame RenderFrame draws next (and, inside the before-swap observer, the current one).
  int64_t Frame() const { return frame_; }
  double FrameSeconds() const { return double(frame_) / settings_.fps; }
  int Fps() const { return settings_.fps; }
  TForm1& Form() { return *form_; }
  // The frame in the back buffer, RGB, top row first, at the settings' size
  // (call from the before-swap observer). A size that is not 4:3 is drawn at
  // its largest 4:3 part, as every scene is framed for that, and gets black
  // bars around it, as a 4:3 film has on a wide screen.
  std::vector<uint8_t> ReadFrame();
  int Width() const { return settings_.width; }
  int Height() const { return settings_.height; }

 private:
  TOfflineSettings settings_;
  TClientArea picture_;
  TFixedStepClock clock_;
  platform::TOffscreenVideo video_;
  platform::TWindow window_;
  std::unique_ptr<TForm1> form_;
  int64_t frame_ = 0;
  std::vector<uint8_t> rgba_;  // read-back space, kept from frame to frame
};

}  // namespace nt
