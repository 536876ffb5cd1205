// One offline run of the show from frame 0: the frames a mode wants are drawn,
// those before and between them run without pixels at a fraction of the cost,
// a status line tells how far it is, and SIGINT or SIGTERM end it after the
// current frame, keeping everything already done.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/command_line.h"
#include "shell/offline_show.h"
#include "shell/progress_line.h"

namespace nt {

inline TOfflineSettings OfflineSettingsOf(const TOptions& o) { return {o.fps, o.width, o.height, o.clock, o.debugLog}; }

struct TWantedFrames {
  int64_t last = -1;   // the run ends after this frame
  int64_t count = 0;   // how many frames are drawn, for the status line
  std::function<bool(int64_t frame)> drawn;
};

// What a run did, for its summary line and for benchmarks.
struct TOfflineStats {
  int64_t framesDrawn = 0;
  double seconds = 0;         // the whole run, start-up included
  double drawingSeconds = 0;  // from the first drawn frame's start to the end of the output

  double DrawRate() const { return drawingSeconds > 0 ? double(framesDrawn) / drawingSeconds : 0; }
};

class TOfflineRun {
 public:
  // label: the mode, as the status line names it ("capture").
  TOfflineRun(const TOfflineSettings& settings, const std::string& label, TWantedFrames wanted);

  // beforeSwap sees each drawn frame complete in the back buffer; afterFrame
  // gets its number and its cost in ms, from the start of its drawing to the
  // end of the glFinish after the swap. Either may be empty.
  void Run(const std::function<void(TOfflineShow&)>& beforeSwap,
           const std::function<void(int64_t frame, double milliseconds)>& afterFrame = {});

  TOfflineShow& Show() { return show_; }
  int64_t FramesDrawn() const { return drawn_; }
  bool Interrupted() const { return interrupted_; }
  // Ends the status line with the run's last line, "novatundra: <done> N
  // frames in S s (R fps)", or on an interruption "novatundra: interrupted
  // after N frames". Call when the output is complete. Fills `stats` when
  // given; returns the exit status: 0, or 128 + the signal's number.
  int Finish(const std::string& done, TOfflineStats* stats);

 private:
  TWantedFrames wanted_;
  TProgressLine progress_;  // before the show, so that its clock counts start-up
  TOfflineShow show_;
  int64_t drawn_ = 0;
  bool interrupted_ = false;
};

}  // namespace nt
