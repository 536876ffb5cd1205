// The show's hard-wired timeline, in timeline units (t = 0.6 x elapsed seconds).
#pragma once

#include <array>
#include <limits>

namespace nt {

constexpr double TimelineUnitsPerSecond = 0.6;

struct TTimeWindow {
  float lo, hi;
  // Open interval: both bounds excluded.
  bool Open(float t) const { return lo < t && t < hi; }
};

// In the order DrawFrame tests them.
inline constexpr std::array<TTimeWindow, 6> TimeWindows{{
    {2, 24},                                        // 1 opening titles
    {24, 44},                                       // 2 blob scene
    {44, 58},                                       // 3 spiral scene
    {58, 1000},                                     // 4 closing scene
    {53.5f, 67},                                    // 5 transition wipe
    {59, std::numeric_limits<float>::infinity()},   // 6 finale backdrop
}};

// From here on the background turns purple.
constexpr float FinaleStart = 59;

}  // namespace nt
