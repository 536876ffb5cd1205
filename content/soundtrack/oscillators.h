// Band-limited oscillators: naive shapes corrected at their jumps (polyBLEP),
// so high notes do not alias into the audible range.
#pragma once

#include <cmath>

#include "synth_math.h"

namespace nt::soundtrack {

class TPhase {
 public:
  explicit TPhase(double start = 0.0) : phase_(start) {}
  void SetFrequency(double hz) { increment_ = hz / kSampleRate; }
  double Value() const { return phase_; }
  double Increment() const { return increment_; }
  void Advance() {
    phase_ += increment_;
    phase_ -= std::floor(phase_);
  }

 private:
  double phase_;
  double increment_ = 0.0;
};

// The correction that smooths a unit jump at phase 0 over one sample on either side.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class TSaw {
 public:
  explicit TSaw(double startPhase = 0.0) : phase_(startPhase) {}
  void SetFrequency(double hz) { phase_.SetFrequency(hz); }
  float Next() {
    const double t = phase_.Value();
    const double value = 2.0 * t - 1.0 - PolyBlep(t, phase_.Increment());
    phase_.Advance();
    return float(value);
  }

 private:
  TPhase phase_;
};

class TSquare {
 public:
  explicit TSquare(double startPhase = 0.0) : phase_(startPhase) {}
  void SetFrequency(double hz) { phase_.SetFrequency(hz); }
  float Next() {
    const double t = phase_.Value();
    const double dt = phase_.Increment();
    double half = t + 0.5;
    half -= std::floor(half);
    const double value = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(half, dt);
    phase_.Advance();
    return float(value);
  }

 private:
  TPhase phase_;
};

class TSine {
 public:
  explicit TSine(double startPhase = 0.0) : phase_(startPhase) {}
  void SetFrequency(double hz) { phase_.SetFrequency(hz); }
  // Phase modulation in cycles, for FM tones.
  float Next(double modulation = 0.0) {
    const double value = std::sin(2.0 * kPi * (phase_.Value() + modulation));
    phase_.Advance();
    return float(value);
  }

 private:
  TPhase phase_;
};

}  // namespace nt::soundtrack
