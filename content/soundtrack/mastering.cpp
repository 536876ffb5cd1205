#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

// The mix is driven this far into the limiter: it only rounds off the tallest peaks.
constexpr float kLimiterDriveDb = 3.0f;
constexpr double kLookAheadSeconds = 0.002;
constexpr double kReleaseTau = 0.08;
constexpr std::size_t kFadeInterval = 64;

float ToDb(double gain) { return float(20.0 * std::log10(std::max(gain, 1e-10))); }

void RemoveRumble(TStereoBuffer& mix) {
  TStateVariableFilter left, right;
  left.Set(25.0, 0.7);
  right.Set(25.0, 0.7);
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    mix.left[i] = left.HighPass(mix.left[i]);
    mix.right[i] = right.HighPass(mix.right[i]);
  }
}

void ApplyFade(TStereoBuffer& mix, const TCurve& level) {
  float gain = 1.0f;
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    if (i % kFadeInterval == 0) {
      // Squared, so that the fade is heard as even.
      const double value = level.At(double(i) / kSampleRate);
      gain = float(value * value);
    }
    mix.left[i] *= gain;
    mix.right[i] *= gain;
  }
}

// The smallest value within radius samples on either side.
std::vector<float> SlidingMinimum(const std::vector<float>& values, std::size_t radius) {
  std::vector<float> out(values.size());
  std::deque<std::size_t> candidates;  // indices whose values increase front to back
  std::size_t next = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (const std::size_t last = std::min(values.size() - 1, i + radius); next <= last; ++next) {
      while (!candidates.empty() && values[candidates.back()] >= values[next]) candidates.pop_back();
      candidates.push_back(next);
    }
    while (candidates.front() + radius < i) candidates.pop_front();
    out[i] = values[candidates.front()];
  }
  return out;
}

// The mean within radius samples on either side.
std::vector<float> BoxAverage(const std::vector<float>& values, std::size_t radius) {
  std::vector<double> sums(values.size() + 1, 0.0);
  for (std::size_t i = 0; i < values.size(); ++i) sums[i + 1] = sums[i] + values[i];
  std::vector<float> out(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t lo = i >= radius ? i - radius : 0;
    const std::size_t hi = std::min(values.size(), i + radius + 1);
    out[i] = float((sums[hi] - sums[lo]) / double(hi - lo));
  }
  return out;
}

// Gain per frame that keeps every peak at or under the ceiling. Each peak's gain is
// reached over the look-ahead before it and released slowly after it; a gain that is
// the mean of gains no larger than a peak's own need cannot let that peak through.
std::vector<float> LimiterGain(const TStereoBuffer& mix, float ceiling) {
  std::vector<float> need(mix.Frames());
  for (std::size_t i = 0; i < need.size(); ++i) {
    const float peak = std::max(std::abs(mix.left[i]), std::abs(mix.right[i]));
    need[i] = peak > ceiling ? ceiling / peak : 1.0f;
  }
  const std::size_t radius = ToSample(kLookAheadSeconds);
  std::vector<float> held = SlidingMinimum(need, radius);
  const float release = float(1.0 - std::exp(-1.0 / (kReleaseTau * kSampleRate)));
  for (std::size_t i = 1; i < held.size(); ++i)
    held[i] = std::min(held[i], held[i - 1] + (1.0f - held[i - 1]) * release);
  return BoxAverage(held, radius);
}

}  // namespace

std::vector<int16_t> Master(TStereoBuffer& mix, const TCurve& level, TMasterReport& report) {
  RemoveRumble(mix);
  ApplyFade(mix, level);

  float peak = std::numeric_limits<float>::min();
  for (std::size_t i = 0; i < mix.Frames(); ++i) peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
  const float ceiling = DbToGain(kCeilingDb);
  const float normalisation = ceiling * DbToGain(kLimiterDriveDb) / peak;
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    mix.left[i] *= normalisation;
    mix.right[i] *= normalisation;
  }

  const std::vector<float> gain = LimiterGain(mix, ceiling);
  std::vector<int16_t> pcm(2 * mix.Frames());
  double energy = 0.0;
  float deepest = 1.0f;
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    const float l = mix.left[i] * gain[i], r = mix.right[i] * gain[i];
    energy += double(l) * l + double(r) * r;
    deepest = std::min(deepest, gain[i]);
    pcm[2 * i] = int16_t(std::lrint(std::clamp(l, -1.0f, 1.0f) * 32767.0f));
    pcm[2 * i + 1] = int16_t(std::lrint(std::clamp(r, -1.0f, 1.0f) * 32767.0f));
  }
  report = {ToDb(normalisation), ToDb(deepest), ToDb(std::sqrt(energy / double(pcm.size())))};
  return pcm;
}

}  // namespace nt::soundtrack
