/*
 * Builds the wet signal from the input, which is pre-delayed, summed to mono, scaled down and
 * high-passed at 200 Hz. It feeds two identical comb-and-all-pass networks whose delays differ by
 * 23 samples, and the width setting mixes them back to stereo.
 */
#include "reverb.h"

#include <array>
#include <vector>

#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime-ish so the echoes never line up.
constexpr std::array<std::size_t, 8> kCombSamples{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassSamples{556, 441, 341, 225};
// Adding 23 samples to every right-side delay keeps the two sides' echo patterns from coinciding.
constexpr std::size_t kStereoSpread = 23;
// The input is scaled down because eight recirculating combs are summed.
constexpr float kInputGain = 0.015f;

class TComb {
 public:
  explicit TComb(std::size_t samples) : buffer_(samples, 0.0f) {}
  // The output is the value written one buffer length earlier. The feedback passes through a
  // one-pole low-pass: damping 0 leaves it unfiltered, and larger values darken each pass.
  float Process(float input, float feedback, float damping) {
    const float output = buffer_[index_];
    filtered_ = output * (1.0f - damping) + filtered_ * damping;
    buffer_[index_] = input + filtered_ * feedback;
    if (++index_ == buffer_.size()) index_ = 0;
    return output;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float filtered_ = 0.0f;
};

class TAllPass {
 public:
  explicit TAllPass(std::size_t samples) : buffer_(samples, 0.0f) {}
  // Feedback of 0.5 inside the loop; returning delayed minus input spreads the echoes without
  // colouring the level much.
  float Process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    if (++index_ == buffer_.size()) index_ = 0;
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

class TReverbSide {
 public:
  explicit TReverbSide(std::size_t spread) {
    for (const std::size_t samples : kCombSamples) combs_.emplace_back(samples + spread);
    for (const std::size_t samples : kAllPassSamples) allPasses_.emplace_back(samples + spread);
  }
  float Process(float input, float feedback, float damping) {
    float sum = 0.0f;
    for (TComb& comb : combs_) sum += comb.Process(input, feedback, damping);
    // The combs run in parallel on the same input, and their sum passes through the all-passes in
    // series.
    for (TAllPass& allPass : allPasses_) sum = allPass.Process(sum);
    return sum;
  }

 private:
  std::vector<TComb> combs_;
  std::vector<TAllPass> allPasses_;
};

}  // namespace

TStereoBuffer Reverb(const TStereoBuffer& input, const TReverbSettings& settings) {
  TStereoBuffer wet(input.Frames());
  TReverbSide left(0), right(kStereoSpread);
  // roomSize 0..1 maps to feedback 0.7..0.98; the default 0.85 gives 0.938.
  const float feedback = 0.28f * settings.roomSize + 0.7f;
  const float damping = 0.4f * settings.damping;
  // Width 1 keeps the sides separate (direct 1, cross 0), while width 0 gives 0.5 and 0.5, which
  // is mono.
  const float direct = 0.5f * (1.0f + settings.width), cross = 0.5f * (1.0f - settings.width);
  // Lows make a reverb muddy; they stay dry.
  TStateVariableFilter lowCut;
  lowCut.Set(200.0, 0.7);
  const std::size_t preDelay = ToSample(settings.preDelaySeconds);
  for (std::size_t i = 0; i < input.Frames(); ++i) {
    // During the first preDelay frames the input is zero, and from is clamped to 0 so the unsigned
    // subtraction cannot wrap.
    const std::size_t from = i >= preDelay ? i - preDelay : 0;
    const float mono = i >= preDelay ? (input.left[from] + input.right[from]) * kInputGain : 0.0f;
    const float in = lowCut.HighPass(mono);
    const float l = left.Process(in, feedback, damping);
    const float r = right.Process(in, feedback, damping);
    wet.left[i] = l * direct + r * cross;
    wet.right[i] = r * direct + l * cross;
  }
  return wet;
}

}  // namespace nt::soundtrack
