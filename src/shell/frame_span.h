// Which frames of an offline run a mode writes.
#pragma once

#include <cmath>
#include <cstdint>

namespace nt {

// The frames k whose show time k / fps lies in [from, to] seconds, both ends
// included. Compared as frame counts, so that a bound such as 1/30 s is not
// lost to rounding.
struct TFrameSpan {
  int64_t first = 0, last = -1;

  int64_t Count() const { return last >= first ? last - first + 1 : 0; }
  bool Holds(int64_t frame) const { return frame >= first && frame <= last; }
};

inline TFrameSpan FrameSpan(double from, double to, int fps) {
  return {int64_t(std::ceil(from * fps - 1e-6)), int64_t(std::floor(to * fps + 1e-6))};
}

}  // namespace nt
