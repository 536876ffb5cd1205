/*
 * Renders noise sweeps as band-passed noise whose centre glides geometrically from fromHz to toHz,
 * with separate noise per channel and the right band 2% higher. The noise generators keep running
 * across sweeps.
 */
#include <cmath>

#include "instruments.h"
#include "noise.h"
#include "one_shot.h"
#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

constexpr std::size_t kControlInterval = 32;

}  // namespace

void RenderSweeps(std::span<const TSweep> sweeps, TStereoBuffer& out) {
  TNoise noiseLeft(0x5EE90001u), noiseRight(0x5EE90002u);
  for (const TSweep& sweep : sweeps) {
    const std::size_t start = ToSample(sweep.start);
    // Both ends are rounded to samples first, so the sweep stops on the exact sample of its end
    // time.
    const std::size_t length = ToSample(sweep.end) - start;
    const bool rising = sweep.toHz > sweep.fromHz;
    TStateVariableFilter left, right;
    for (std::size_t i = 0; i < length; ++i) {
      const double x = double(i) / double(length);
      if (i % kControlInterval == 0) {
        // The glide is geometric: 300 to 7000 Hz passes about 1449 Hz halfway through.
        const double hz = sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, x);
        left.Set(hz, 1.5);
        right.Set(hz * 1.02, 1.5);
      }
      // A riser swells towards its downbeat; a fall fades from it.
      const double swell = rising ? x * x : (1.0 - x) * (1.0 - x);
      // Short 10 ms and 25 ms edges remove clicks at the start and end.
      const float g = float(swell) * sweep.level * EdgeGain(i, length, ToSample(0.01), ToSample(0.025));
      out.Add(start + i, left.BandPass(noiseLeft.Next()) * g, right.BandPass(noiseRight.Next()) * g);
    }
  }
}

}  // namespace nt::soundtrack
