/*
 * Shows a one-line status for an offline run, redrawn in place with a carriage return and space
 * padding, at most once per 200 ms except for the last frame. Drawn stores the frame count and
 * derives the rate and time left from the wall time since DrawingStarts; Seeking reuses the stored
 * count. Off a terminal neither of them prints anything, and Finish prints only its closing line;
 * on a terminal Finish first blanks the status.
 */
#include "shell/progress_line.h"

#include <algorithm>
#include <cmath>

namespace nt {
namespace {

// Often enough to look alive, seldom enough to cost nothing.
constexpr auto kRedraw = std::chrono::milliseconds(200);

std::string Duration(double seconds) {
  char text[32];
  // Negative times clamp to zero, and rounding comes before the minute test, so 59.6 s gives "1
  // min 00 s" rather than "60 s".
  const long s = std::lround(std::max(0.0, seconds));
  if (s >= 60)
    std::snprintf(text, sizeof text, "%ld min %02ld s", s / 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%ld s", s);
  return text;
}

}  // namespace

TProgressLine::TProgressLine(std::string label, int64_t total, std::FILE* out, bool terminal)
    : label_(std::move(label)), total_(total), out_(out), terminal_(terminal) {}

// start_ is set at construction, so this includes any seeking before drawing began.
double TProgressLine::ElapsedSeconds() const { return std::chrono::duration<double>(TClock::now() - start_).count(); }

double TProgressLine::DrawingSeconds() const { return std::chrono::duration<double>(TClock::now() - drawStart_).count(); }

double TProgressLine::DrawRate() const {
  const double seconds = DrawingSeconds();
  return done_ > 0 && seconds > 0 ? double(done_) / seconds : 0;
}

void TProgressLine::Seeking(double showSeconds) {
  // Seeking leaves done_ alone, so it shows the count of the last drawn frame.
  if (!terminal_ || TClock::now() - lastShown_ < kRedraw) return;
  char text[128];
  std::snprintf(text, sizeof text, "%s: frame %lld of %lld, seeking at show time %.1f s", label_.c_str(),
                static_cast<long long>(done_), static_cast<long long>(total_), showSeconds);
  Show(text);
}

void TProgressLine::Drawn(int64_t done, double showSeconds) {
  done_ = done;
  // The last frame (done == total_) skips the throttle, so the final count is always shown on a
  // terminal.
  if (!terminal_ || (TClock::now() - lastShown_ < kRedraw && done != total_)) return;
  const double rate = DrawRate();
  // For example, 300 frames left at 30 fps gives Duration(10), "10 s left"; with no rate yet the
  // field stays empty.
  const std::string left = rate > 0 ? Duration(double(total_ - done) / rate) + " left" : "";
  char text[160];
  std::snprintf(text, sizeof text, "%s: frame %lld of %lld, show time %.1f s, %.1f fps, %s", label_.c_str(),
                static_cast<long long>(done), static_cast<long long>(total_), showSeconds, rate, left.c_str());
  Show(text);
}

void TProgressLine::Show(const std::string& text) {
  // Pad over whatever the longer previous line left.
  std::fprintf(out_, "\r%s%*s", text.c_str(), int(shownWidth_ > text.size() ? shownWidth_ - text.size() : 0), "");
  std::fflush(out_);
  shownWidth_ = text.size();
  lastShown_ = TClock::now();
}

void TProgressLine::Finish(std::string_view line) {
  // Only a status that was shown gets blanked, so off a terminal just the line itself is printed.
  if (shownWidth_ > 0) std::fprintf(out_, "\r%*s\r", int(shownWidth_), "");
  std::fprintf(out_, "%.*s\n", int(line.size()), line.data());
  std::fflush(out_);
  // Reset so that a later Show does not pad against a line already cleared.
  shownWidth_ = 0;
}

}  // namespace nt
