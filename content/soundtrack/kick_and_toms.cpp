#include <cmath>

#include "instruments.h"
#include "noise.h"
#include "one_shot.h"
#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

struct TDrumTone {
  double seconds;    // length of the sound
  double restHz;     // where the pitch settles
  double sweepHz;    // how far above it the pitch starts
  double sweepTau;   // how fast it falls
  double decayTau;   // how fast the body dies
  float clickLevel;  // noise at the strike
  float drive;       // soft saturation for punch
};

// A sine whose pitch falls from restHz + sweepHz to restHz, struck with a little noise.
template <typename TWrite>
void RenderDrumTone(const TDrumTone& tone, float velocity, TNoise& noise, TWrite write) {
  const std::size_t length = ToSample(tone.seconds);
  TStateVariableFilter clickFilter;
  clickFilter.Set(1500.0, 0.7);
  TDecay body(tone.decayTau), sweep(tone.sweepTau), click(0.002);
  double phase = 0.0;
  const float normal = std::tanh(tone.drive);
  for (std::size_t i = 0; i < length; ++i) {
    phase += (tone.restHz + tone.sweepHz * sweep.Next()) / kSampleRate;
    const float strike = tone.clickLevel * clickFilter.HighPass(noise.Next()) * click.Next();
    const float x = float(std::sin(2.0 * kPi * phase)) * body.Next() + strike;
    write(i, std::tanh(tone.drive * x) / normal * velocity * EdgeGain(i, length, 20, ToSample(0.15 * tone.seconds)));
  }
}

constexpr TDrumTone kKick{0.4, 45.0, 130.0, 0.028, 0.16, 0.3f, 1.8f};
constexpr float kKickGain = 0.4f;
constexpr float kTomGain = 0.7f;
constexpr float kImpactGain = 0.35f;

}  // namespace

void RenderKicks(std::span<const THit> hits, TStereoBuffer& out) {
  TNoise noise(0x0C1C0001u);
  for (const THit& hit : hits) {
    const std::size_t start = ToSample(hit.start);
    RenderDrumTone(kKick, hit.velocity * kKickGain, noise, [&](std::size_t i, float s) { out.Add(start + i, s, s); });
  }
}

void RenderToms(std::span<const THit> hits, TStereoBuffer& out) {
  TNoise noise(0x7041u);
  for (const THit& hit : hits) {
    const double hz = MidiToHz(hit.pitch);
    const TDrumTone tom{0.6, hz, 0.6 * hz, 0.05, 0.2, 0.4f, 1.2f};
    // High toms to the right, low ones to the left, as seen from the drummer's seat.
    const TPanGains pan = Pan(float((hit.pitch - 48.0) / 12.0));
    const std::size_t start = ToSample(hit.start);
    RenderDrumTone(tom, hit.velocity * kTomGain, noise,
                   [&](std::size_t i, float s) { out.AddPanned(start + i, s, pan); });
  }
}

void RenderImpacts(std::span<const THit> hits, TStereoBuffer& out) {
  TNoise noise(0x1A9AC7u);
  const TDrumTone boom{2.5, 38.0, 60.0, 0.12, 0.8, 0.0f, 1.0f};
  for (const THit& hit : hits) {
    const std::size_t start = ToSample(hit.start);
    RenderDrumTone(boom, hit.velocity * kImpactGain, noise, [&](std::size_t i, float s) { out.Add(start + i, s, s); });
  }
}

}  // namespace nt::soundtrack
