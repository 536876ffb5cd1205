/*
 * Renders the noise-based drums (snare, clap, hats, crash, shaker) by adding each hit into a
 * shared stereo buffer. Each function keeps its seeded noise generators running across all hits,
 * so a score always renders to the same audio. Filters, decays and oscillators are rebuilt per
 * hit, so every hit starts from rest. The hats and crash share RenderCymbals and differ only in
 * their TCymbal settings, gain and seed. EdgeGain tapers every hit to zero at its end.
 */
#include <array>
#include <cmath>

#include "instruments.h"
#include "noise.h"
#include "one_shot.h"
#include "oscillators.h"
#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

// Balance between the drums, applied on top of each hit's velocity.
constexpr float kSnareGain = 0.8f;
constexpr float kClapGain = 1.2f;
constexpr float kClosedHatGain = 1.0f;
constexpr float kOpenHatGain = 0.6f;
constexpr float kShakerGain = 0.45f;
constexpr float kCrashGain = 0.28f;

// Six detuned square waves, the classic recipe for a metallic cymbal colour.
class TMetal {
 public:
  // scale multiplies every partial; cymbals pass 1.7, so 205.3 Hz becomes about 349 Hz.
  explicit TMetal(double scale) {
    constexpr std::array<double, 6> kHz{205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    for (std::size_t i = 0; i < kHz.size(); ++i) squares_[i].SetFrequency(kHz[i] * scale);
  }
  // Dividing by six keeps the mix at the level of a single square.
  float Next() {
    float sum = 0.0f;
    for (TSquare& square : squares_) sum += square.Next();
    return sum / float(squares_.size());
  }

 private:
  std::array<TSquare, 6> squares_;
};

// seconds is the hit length, decayTau the time constant of its exponential fall, and highPassHz
// the cutoff that removes the low end.
struct TCymbal {
  double seconds;
  double decayTau;
  double highPassHz;
  float metal;  // share of the metallic tone against noise
  float pan;
  bool wide;  // left and right from different noise
};

// Left noise uses the seed and right noise its bitwise complement, so the two channels differ.
void RenderCymbals(std::span<const THit> hits, const TCymbal& kind, float gain, uint32_t seed, TStereoBuffer& out) {
  TNoise noiseLeft(seed), noiseRight(~seed);
  const TPanGains pan = Pan(kind.pan);
  for (const THit& hit : hits) {
    const std::size_t start = ToSample(hit.start);
    const std::size_t length = ToSample(kind.seconds);
    TMetal metal(1.7);
    TStateVariableFilter filterLeft, filterRight;
    filterLeft.Set(kind.highPassHz, 0.8);
    filterRight.Set(kind.highPassHz, 0.8);
    TDecay decay(kind.decayTau);
    for (std::size_t i = 0; i < length; ++i) {
      const float ring = kind.metal * metal.Next();
      const float left = filterLeft.HighPass((1.0f - kind.metal) * noiseLeft.Next() + ring);
      // Unless wide, the right channel copies the left (filterRight and noiseRight go unused), and
      // only the pan gains set the balance.
      const float right = kind.wide ? filterRight.HighPass((1.0f - kind.metal) * noiseRight.Next() + ring) : left;
      // For a closed hat, 0.15 s gives 6615 samples: a 12-sample rise, then a fall over the last
      // 1653.
      const float g = decay.Next() * EdgeGain(i, length, 12, length / 4) * hit.velocity * gain;
      out.Add(start + i, left * g * pan.left, right * g * pan.right);
    }
  }
}

}  // namespace

// Two decaying sine tones give the body, and band-passed noise at 2500 Hz gives the rattle. Each
// hit lasts 17640 samples and fades over its last 2205.
void RenderSnares(std::span<const THit> hits, TStereoBuffer& out) {
  TNoise noise(0x5A4E0001u);
  for (const THit& hit : hits) {
    const std::size_t start = ToSample(hit.start);
    const std::size_t length = ToSample(0.4);
    TStateVariableFilter snares;
    snares.Set(2500.0, 0.6);
    TDecay body(0.08), ring(0.05), sweep(0.015), rattle(0.14);
    double phaseLow = 0.0, phaseHigh = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
      // The phase accumulates the instantaneous frequency, so the low tone glides smoothly from
      // 260 Hz down towards 180 Hz as the sweep decays.
      phaseLow += (180.0 + 80.0 * sweep.Next()) / kSampleRate;
      phaseHigh += 330.0 / kSampleRate;
      const float tone = 0.6f * float(std::sin(2.0 * kPi * phaseLow)) * body.Next() +
                         0.25f * float(std::sin(2.0 * kPi * phaseHigh)) * ring.Next();
      const float s =
          (tone + 0.9f * snares.BandPass(noise.Next()) * rattle.Next()) * EdgeGain(i, length, 22, length / 8);
      out.Add(start + i, s * hit.velocity * kSnareGain, s * hit.velocity * kSnareGain);
    }
  }
}

// Separate noise and slightly different band centres on left and right widen the clap.
void RenderClaps(std::span<const THit> hits, TStereoBuffer& out) {
  TNoise noiseLeft(0xC1A90001u), noiseRight(0xC1A90002u);
  // Three quick slaps, then the room.
  constexpr std::array<double, 3> kSlaps{0.0, 0.0105, 0.021};
  for (const THit& hit : hits) {
    const std::size_t start = ToSample(hit.start);
    const std::size_t length = ToSample(0.5);
    TStateVariableFilter left, right;
    left.Set(1300.0, 1.4);
    right.Set(1250.0, 1.4);
    for (std::size_t i = 0; i < length; ++i) {
      const double t = double(i) / kSampleRate;
      double envelope = 0.0;
      for (const double slap : kSlaps) {
        // Each slap ramps up over 0.4 ms and decays with a 4 ms time constant. At t = 0.0105 s the
        // first slap contributes exp(-2.625) ≈ 0.072, and the second contributes 0.
        if (t >= slap) envelope += std::min(1.0, (t - slap) / 0.0004) * std::exp(-(t - slap) / 0.004);
      }
      // The room tail starts with the last slap and decays with a 0.13 s time constant.
      if (t >= kSlaps.back()) envelope += 0.85 * std::exp(-(t - kSlaps.back()) / 0.13);
      // No rise is needed, since every slap already ramps from zero.
      const float g = float(envelope) * EdgeGain(i, length, 0, length / 8) * hit.velocity * kClapGain;
      out.Add(start + i, left.BandPass(noiseLeft.Next()) * g, right.BandPass(noiseRight.Next()) * g);
    }
  }
}

void RenderClosedHats(std::span<const THit> hits, TStereoBuffer& out) {
  RenderCymbals(hits, {0.15, 0.03, 7000.0, 0.3f, 0.2f, false}, kClosedHatGain, 0x4A700001u, out);
}

void RenderOpenHats(std::span<const THit> hits, TStereoBuffer& out) {
  RenderCymbals(hits, {0.6, 0.17, 7000.0, 0.3f, 0.15f, false}, kOpenHatGain, 0x4A700002u, out);
}

// Wide, centred and with a lower 3500 Hz high-pass, the crash keeps more body and rings for 3.5 s.
void RenderCrashes(std::span<const THit> hits, TStereoBuffer& out) {
  RenderCymbals(hits, {3.5, 1.0, 3500.0, 0.25f, 0.0f, true}, kCrashGain, 0xC4A50001u, out);
}

void RenderShakers(std::span<const THit> hits, TStereoBuffer& out) {
  TNoise noise(0x54A40001u);
  const TPanGains pan = Pan(-0.3f);
  for (const THit& hit : hits) {
    const std::size_t start = ToSample(hit.start);
    const std::size_t length = ToSample(0.12);
    TStateVariableFilter filter;
    filter.Set(6500.0, 1.0);
    TDecay decay(0.03);
    for (std::size_t i = 0; i < length; ++i) {
      // A soft attack: the beads take a moment to move.
      const float s = filter.BandPass(noise.Next()) * decay.Next() * EdgeGain(i, length, ToSample(0.006), length / 4);
      out.AddPanned(start + i, s * hit.velocity * kShakerGain, pan);
    }
  }
}

}  // namespace nt::soundtrack
