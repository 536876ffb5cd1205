/*
 * Draws the bar on standard error only when that is a terminal, redrawing it in place with a
 * carriage return. It clears the line on destruction if anything was drawn.
 */
#include "progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace nt::datpack {

namespace {

constexpr int BarWidth = 30;
constexpr size_t StatusWidth = 40;

}  // namespace

TProgressBar::TProgressBar() : enabled_(isatty(STDERR_FILENO) != 0) {}

TProgressBar::~TProgressBar() {
  // "\r" returns to column 0 and ESC[K erases to the end of the line, so later output starts on a
  // clean line.
  if (drawn_) std::fputs("\r\033[K", stderr);
}

void TProgressBar::Show(const std::string& status, int percent) {
  if (!enabled_) return;
  percent = std::clamp(percent, 0, 100);
  // Redraw only on change: extraction reports every 4 KiB.
  if (percent == lastPercent_ && status == lastStatus_) return;
  lastPercent_ = percent;
  lastStatus_ = status;
  // At 50% this fills 15 of the 30 cells; at 3% it fills 0.
  const int filled = percent * BarWidth / 100;
  std::fprintf(stderr, "\r[%s%s] %3d%% %.*s\033[K", std::string(size_t(filled), '#').c_str(),
               std::string(size_t(BarWidth - filled), ' ').c_str(), percent,
               int(std::min(status.size(), StatusWidth)), status.c_str());
  std::fflush(stderr);
  drawn_ = true;
}

}  // namespace nt::datpack
