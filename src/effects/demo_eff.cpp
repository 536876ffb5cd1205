/*
 * Holds the sine and cosine tables the effects share, each 65 samples over one full turn, and the
 * one seeded random sequence they all draw from.
 */
#include "effects/demo_eff.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/clock.h"

namespace nt {
namespace {

template <class F>
std::array<float, 65> Table(F f) {
  std::array<float, 65> t{};
  // The argument k pi / 32 runs from 0 to 2 pi, so entry 64 equals entry 0.
  for (int k = 0; k <= 64; ++k) t[size_t(k)] = float(f(k * std::numbers::pi / 32));
  return t;
}

uint32_t seed = 0;

}  // namespace

// Filled by static initialisation, before any effect exists.
const std::array<float, 65> SinTab = Table([](double a) { return std::sin(a); });
const std::array<float, 65> CosTab = Table([](double a) { return std::cos(a); });

double NextRandom() {
  // Unsigned arithmetic wraps modulo 2^32, and dividing by 2^32 maps the state into [0, 1).
  seed = seed * 134775813u + 1u;
  return double(seed) * (1.0 / 4294967296.0);
}

uint32_t RandSeed() { return seed; }
void SetRandSeed(uint32_t s) { seed = s; }

void ReseedFromClock() {
  const TTimeOfDay t = Clock().UtcTimeOfDay();
  // Milliseconds since midnight UTC; 01:00:00.000 gives 3,600,000.
  seed = uint32_t(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
}

}  // namespace nt
