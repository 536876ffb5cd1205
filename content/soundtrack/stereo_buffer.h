// A stereo signal: the unit that instruments render into and effects work on.
#pragma once

#include <cstddef>
#include <vector>

#include "synth_math.h"

namespace nt::soundtrack {

struct TStereoBuffer {
  explicit TStereoBuffer(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t Frames() const { return left.size(); }

  // Adds a mono sample at a pan position; samples past the end are dropped.
  void AddPanned(std::size_t frame, float sample, const TPanGains& pan) {
    if (frame >= left.size()) return;
    left[frame] += sample * pan.left;
    right[frame] += sample * pan.right;
  }
  void Add(std::size_t frame, float l, float r) {
    if (frame >= left.size()) return;
    left[frame] += l;
    right[frame] += r;
  }
  void Mix(const TStereoBuffer& other, float gain) {
    for (std::size_t i = 0; i < left.size(); ++i) {
      left[i] += other.left[i] * gain;
      right[i] += other.right[i] * gain;
    }
  }

  std::vector<float> left, right;
};

}  // namespace nt::soundtrack
