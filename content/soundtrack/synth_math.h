// Units and conversions shared by every part of the synthesizer.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

namespace nt::soundtrack {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = std::numbers::pi;

inline double MidiToHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }
inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline std::size_t ToSample(double seconds) { return std::size_t(std::lround(seconds * kSampleRate)); }

// Equal-power gains for a pan position from -1 (left) to 1 (right).
struct TPanGains {
  float left, right;
};
inline TPanGains Pan(float position) {
  const double angle = (double(position) + 1.0) * kPi / 4.0;
  return {float(std::cos(angle)), float(std::sin(angle))};
}

}  // namespace nt::soundtrack
