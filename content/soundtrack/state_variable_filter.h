// Two-pole state-variable filter (trapezoidal integration): stays stable and
// click-free while its cutoff moves, which the filter sweeps rely on.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "synth_math.h"

namespace nt::soundtrack {

struct TFilterOutputs {
  float low, band, high;
};

class TStateVariableFilter {
 public:
  void Set(double cutoffHz, double q) {
    const double limited = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(kPi * limited / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  TFilterOutputs Process(float input) {
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {float(v2), float(v1), float(input - k_ * v1 - v2)};
  }
  float LowPass(float input) { return Process(input).low; }
  float BandPass(float input) { return Process(input).band; }
  float HighPass(float input) { return Process(input).high; }

 private:
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// A low-pass that opens with a note and closes again: the cutoff falls from
// floorHz + sweepHz towards floorHz with time constant decaySeconds, updated
// every controlInterval samples. For plucked sounds.
class TSnappingLowPass {
 public:
  TSnappingLowPass(double floorHz, double sweepHz, double decaySeconds, double q, std::size_t controlInterval)
      : floorHz_(floorHz), sweepHz_(sweepHz), decaySamples_(decaySeconds * kSampleRate), q_(q),
        controlInterval_(controlInterval) {}
  float Next(float input) {
    if (i_ % controlInterval_ == 0) filter_.Set(floorHz_ + sweepHz_ * std::exp(-double(i_) / decaySamples_), q_);
    ++i_;
    return filter_.LowPass(input);
  }

 private:
  double floorHz_, sweepHz_, decaySamples_, q_;
  std::size_t controlInterval_;
  std::size_t i_ = 0;
  TStateVariableFilter filter_;
};

}  // namespace nt::soundtrack
