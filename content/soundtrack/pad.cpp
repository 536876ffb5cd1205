/*
 * Renders the pad as three detuned saws per note, panned left, centre and right, each shaped by an
 * ADSR envelope and summed into out. A second pass then runs over the whole of out, low-passing it
 * along cutoffHz and scaling it by level. Anything already in out is therefore filtered and scaled
 * too.
 */
#include <array>

#include "envelope.h"
#include "instruments.h"
#include "noise.h"
#include "oscillators.h"
#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

constexpr TAdsr kPadEnvelope{0.4, 1.0, 1.0f, 1.2};
constexpr float kVoiceGain = 0.08f;
// Three saws per tone, spread in pitch and across the stereo field.
constexpr std::array<double, 3> kDetuneCents{-11.0, 0.0, 13.0};
constexpr std::array<float, 3> kVoicePans{-0.7f, 0.0f, 0.7f};
// The curves are read and the filter is retuned once every 32 samples (about 0.73 ms) rather than
// on every sample.
constexpr std::size_t kControlInterval = 32;

}  // namespace

void RenderPad(std::span<const TNote> notes, const TCurve& cutoffHz, const TCurve& level, TStereoBuffer& out) {
  // Start phases are random but come from a fixed seed, so the saws of one note do not start
  // aligned, yet every render is identical.
  TNoise phases(0x9AD00001u);
  std::array<TPanGains, 3> pans;
  for (std::size_t v = 0; v < pans.size(); ++v) pans[v] = Pan(kVoicePans[v]);

  for (const TNote& note : notes) {
    std::array<TSaw, 3> saws{TSaw(phases.Unit()), TSaw(phases.Unit()), TSaw(phases.Unit())};
    for (std::size_t v = 0; v < saws.size(); ++v) {
      // Cents divided by 100 give semitones, so -11 cents plays at pitch - 0.11.
      saws[v].SetFrequency(MidiToHz(note.pitch + kDetuneCents[v] / 100.0));
    }
    TEnvelope envelope(kPadEnvelope, note.length);
    const std::size_t start = ToSample(note.start);
    for (std::size_t i = 0; i < envelope.Length(); ++i) {
      const float gain = envelope.Next() * note.velocity * kVoiceGain;
      float left = 0.0f, right = 0.0f;
      for (std::size_t v = 0; v < saws.size(); ++v) {
        const float s = saws[v].Next() * gain;
        left += s * pans[v].left;
        right += s * pans[v].right;
      }
      out.Add(start + i, left, right);
    }
  }

  // One filter for the whole pad: all tones share the cutoff, so filtering the sum is the same.
  TStateVariableFilter filterLeft, filterRight;
  float gain = 0.0f;
  // gain starts at zero but is set on the first frame, because 0 % 32 == 0.
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    if (i % kControlInterval == 0) {
      const double seconds = double(i) / kSampleRate;
      filterLeft.Set(cutoffHz.At(seconds), 0.75);
      filterRight.Set(cutoffHz.At(seconds), 0.75);
      gain = float(level.At(seconds));
    }
    out.left[i] = filterLeft.LowPass(out.left[i]) * gain;
    out.right[i] = filterRight.LowPass(out.right[i]) * gain;
  }
}

}  // namespace nt::soundtrack
