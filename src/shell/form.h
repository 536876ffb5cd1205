// TForm1: the show's one window. It brings every subsystem up in a fixed order,
// draws frames back to back while idle, and restores the desktop on close.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/window.h"
#include "render/interfaces.h"
#include "shell/debug_log_address.h"
#include "shell/desktop.h"
#include "shell/effect_roster.h"
#include "shell/late_start_clock.h"

namespace nt {

// What start-up may do to the desktop; all on for the show as designed.
struct TShowSettings {
  bool hideCursor = true;
  bool maximize = true;
  bool switchDisplayMode = true;
  bool playSoundtrack = true;
  TDebugLogAddress debugLog;
  // The show begins here, in seconds; the frames before it run without pixels.
  double startSeconds = 0;
  // When the soundtrack ends, the show starts over from 0.
  bool loop = false;
  // Buffer swaps wait for the display (1), do not (0), or wait unless late
  // (-1); unset leaves the driver's default.
  std::optional<int> swapInterval;
};

class TForm1 {
 public:
  // The form changes the desktop through `desktop` (a TWindowDesktop on the
  // window for the show) and puts back what it changed when it goes.
  TForm1(platform::TWindow& window, TShowSettings settings, std::unique_ptr<TDesktop> desktop);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Window creation: debug log, then the start-up sequence. The caller starts
  // calling AppIdle only once this has returned.
  void FormCreate();
  // Idle: one frame; the loop calls again at once while the form runs. With
  // the loop setting, a frame at or past the soundtrack's end starts the show over.
  void AppIdle();
  void FormResize();
  void FormKeyDown(int virtualKey);
  void FormKeyPress(char key);
  // Any close request: runs the shutdown sequence once.
  void Close();

  void DrawFrame();
  // The next frame without pixels (see TFrameKind::Skipped).
  void SkipFrame();
  // Whether the frame timer has reached the soundtrack's end.
  bool ShowEnded() const;
  // The show from 0 again: a new renderer and new effects, the frame timer
  // reset, the random generator from 0, the soundtrack from its start.
  void RestartShow();

  bool Closed() const { return closed_; }
  I3dDevice* Device() const { return device_.get(); }
  I3dContext* Context() const { return context_.get(); }
  // The soundtrack file as read at start-up.
  const std::vector<uint8_t>& Soundtrack() const { return soundtrack_; }
  // Called between EndScene and SwapBuffers, when the frame is complete in the back buffer.
  void SetBeforeSwap(std::function<void()> observer) { beforeSwap_ = std::move(observer); }

 private:
  void InitDemo();
  void StartShow();
  void ApplySwapInterval();
  void SkipTo(double seconds);
  void OpenResources();
  void StartSoundtrackOutput();
  void LoadSoundtrack();
  void CreateRenderer();
  void FormCloseQuery();

  platform::TWindow& window_;
  TShowSettings settings_;
  TRef<I3dDevice> device_;
  TRef<I3dContext> context_;
  TEffectRoster effects_;
  std::unique_ptr<TDesktop> desktop_;
  bool cursorHidden_ = false;
  std::vector<uint8_t> soundtrack_;  // the whole MP3, played from memory
  double soundtrackSeconds_ = 0;
  uint32_t stream_ = 0;
  bool audio_ = false;
  bool closed_ = false;
  std::function<void()> beforeSwap_;
  std::unique_ptr<TLateStartClock> lateStart_;
};

}  // namespace nt
