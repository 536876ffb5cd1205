/*
 * Drives one offline run. Run steps the show from its current frame to the last wanted one,
 * drawing the frames the predicate accepts and skipping the rest while the progress line follows
 * along. Finish then turns the counts into the closing line, the stats and the exit status, so it
 * belongs after Run.
 */
#include "shell/offline_run.h"

#include <chrono>
#include <cstdio>

#include "platform/close_signals.h"
#include "platform/terminal.h"

namespace nt {

TOfflineRun::TOfflineRun(const TOfflineSettings& settings, const std::string& label, TWantedFrames wanted)
    : wanted_(std::move(wanted)),
      progress_("novatundra: " + label, wanted_.count, stderr, platform::StandardErrorIsTerminal()),
      show_(settings) {}

void TOfflineRun::Run(const std::function<void(TOfflineShow&)>& beforeSwap,
                      const std::function<void(int64_t frame, double milliseconds)>& afterFrame) {
  {
    // The before-swap hook passes a frame to beforeSwap only while this is set, so skipped frames
    // never reach it.
    bool drawing = false;
    show_.Form().SetBeforeSwap([&] {
      if (drawing && beforeSwap) beforeSwap(show_);
    });
    // The hook sees this call's locals: it must not outlive the call, however the call ends.
    struct TUnhook {
      TForm1& form;
      ~TUnhook() { form.SetBeforeSwap(nullptr); }
    } unhook{show_.Form()};
    // With last at -1 no frame runs at all. A signal is noticed before the next frame, so the
    // frame in hand is always finished.
    while (show_.Frame() <= wanted_.last) {
      if (platform::CloseSignalled()) {
        interrupted_ = true;
        break;
      }
      const int64_t frame = show_.Frame();
      drawing = wanted_.drawn(frame);
      if (!drawing) {
        show_.SkipFrame();
        progress_.Seeking(show_.FrameSeconds());
        continue;
      }
      if (drawn_ == 0) progress_.DrawingStarts();
      const auto start = std::chrono::steady_clock::now();
      show_.RenderFrame();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      ++drawn_;
      if (afterFrame) afterFrame(frame, ms);
      // Show time of the frame just drawn: frame 90 at 30 fps reports 3.0 s.
      progress_.Drawn(drawn_, double(frame) / show_.Fps());
    }
  }
  // This sits outside the block, so the hook is already gone when the shutdown sequence runs.
  show_.Form().Close();
}

int TOfflineRun::Finish(const std::string& done, TOfflineStats* stats) {
  const TOfflineStats finished{drawn_, progress_.ElapsedSeconds(), drawn_ > 0 ? progress_.DrawingSeconds() : 0};
  if (stats) *stats = finished;
  if (interrupted_) {
    progress_.Finish("novatundra: interrupted after " + std::to_string(drawn_) + " frames");
    return platform::CloseSignalExitStatus();
  }
  char line[160];
  std::snprintf(line, sizeof line, "novatundra: %s %lld frames in %.1f s (%.1f fps)", done.c_str(),
                static_cast<long long>(drawn_), finished.seconds, finished.DrawRate());
  progress_.Finish(line);
  return 0;
}

}  // namespace nt
