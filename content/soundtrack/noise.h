// White noise from a fixed seed: the same numbers on every build.
#pragma once

#include <cstdint>

namespace nt::soundtrack {

class TNoise {
 public:
  explicit TNoise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  // Uniform in [-1, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(int32_t(state_)) * (1.0f / 2147483648.0f);
  }
  // Uniform in [0, 1).
  float Unit() { return 0.5f * (Next() + 1.0f); }

 private:
  uint32_t state_;
};

}  // namespace nt::soundtrack
