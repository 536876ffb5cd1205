#include "sidechain.h"

#include <algorithm>

#include "one_shot.h"

namespace nt::soundtrack {
namespace {

// A few milliseconds down, then back up over roughly a beat at 144 bpm.
constexpr double kDuckSeconds = 0.004;
constexpr double kRecoverTau = 0.1;
constexpr double kLengthSeconds = 0.6;

}  // namespace

std::vector<float> DuckingEnvelope(std::span<const THit> kicks, std::size_t frames) {
  std::vector<float> envelope(frames, 0.0f);
  const std::size_t length = ToSample(kLengthSeconds);
  for (const THit& kick : kicks) {
    const std::size_t start = ToSample(kick.start);
    TDecay recover(kRecoverTau);
    for (std::size_t i = 0; i < length && start + i < frames; ++i) {
      const float shape = EdgeGain(i, length, ToSample(kDuckSeconds), length / 3) * recover.Next();
      // Overlapping kicks take the deeper duck, so the gain never jumps.
      envelope[start + i] = std::max(envelope[start + i], shape * std::min(1.0f, kick.velocity * 1.2f));
    }
  }
  return envelope;
}

void Duck(TStereoBuffer& buffer, std::span<const float> envelope, float depth) {
  for (std::size_t i = 0; i < buffer.Frames(); ++i) {
    const float gain = 1.0f - depth * envelope[i];
    buffer.left[i] *= gain;
    buffer.right[i] *= gain;
  }
}

}  // namespace nt::soundtrack
