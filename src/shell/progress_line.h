// The status line of a long offline run on standard error: frames done of the
// total, show time, frames per second and time left, redrawn in place a few
// times a second on a terminal. Elsewhere (a log, a pipe) only the summary.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace nt {

class TProgressLine {
 public:
  // label starts every status line ("novatundra: capture"); total is the number of frames to draw.
  TProgressLine(std::string label, int64_t total, std::FILE* out, bool terminal);

  // While frames that are not wanted run without pixels.
  void Seeking(double showSeconds);
  // Just before the first frame is drawn: the rate is measured from here.
  void DrawingStarts() { drawStart_ = TClock::now(); }
  // After each drawn frame: how many are done and the show time of the last.
  void Drawn(int64_t done, double showSeconds);
  // Replaces the status line with the given last line (or just prints it).
  void Finish(std::string_view line);

  // Frames drawn per second of wall time since the first one started.
  double DrawRate() const;
  double ElapsedSeconds() const;
  // Wall time since the first frame started.
  double DrawingSeconds() const;

 private:
  using TClock = std::chrono::steady_clock;
  void Show(const std::string& text);

  std::string label_;
  int64_t total_;
  std::FILE* out_;
  bool terminal_;
  TClock::time_point start_ = TClock::now();
  TClock::time_point drawStart_{};
  TClock::time_point lastShown_{};
  int64_t done_ = 0;
  size_t shownWidth_ = 0;
};

}  // namespace nt
