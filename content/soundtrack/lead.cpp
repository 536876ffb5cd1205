/*
 * Renders the lead as one monophonic voice. Each note plays until the next note starts or its
 * envelope ends. If the voice is still sounding, the new note starts from the current level and
 * glides from the current pitch. Pitch, vibrato, oscillator frequencies and filter cutoff are
 * updated every 16 samples. The cutoff opens with velocity and closes with a 0.18 s time constant.
 */
#include <algorithm>
#include <cmath>

#include "envelope.h"
#include "instruments.h"
#include "oscillators.h"
#include "state_variable_filter.h"

namespace nt::soundtrack {
namespace {

constexpr TAdsr kLeadEnvelope{0.012, 0.4, 0.8f, 0.15};
constexpr float kLeadGain = 0.3f;
constexpr double kGlideSeconds = 0.015;
// Vibrato fades in once a note has been held a while, as a singer would.
constexpr double kVibratoHz = 5.3;
constexpr double kVibratoSemitones = 0.2;
constexpr double kVibratoDelay = 0.2, kVibratoFadeIn = 0.4;
constexpr std::size_t kControlInterval = 16;

class TLeadVoice {
 public:
  TLeadVoice() : sawA_(0.0), sawB_(0.37), sub_(0.5) {}

  // Plays a note until the sample where the next one takes over, or until it has died away.
  void Play(const TNote& note, std::size_t until, TStereoBuffer& out) {
    const bool legato = level_ > 0.0f;
    if (!legato) pitch_ = note.pitch;
    TEnvelope envelope(kLeadEnvelope, note.length, level_);
    const std::size_t start = ToSample(note.start);
    const std::size_t end = std::min(start + envelope.Length(), until);
    // A one-pole glide with a 15 ms time constant. This is the fraction of the remaining pitch gap
    // closed at each 16-sample update.
    const double glide = 1.0 - std::exp(-double(kControlInterval) / (kGlideSeconds * kSampleRate));
    for (std::size_t n = start; n < end; ++n) {
      const double t = double(n - start) / kSampleRate;
      if ((n - start) % kControlInterval == 0) {
        pitch_ += (note.pitch - pitch_) * glide;
        // Depth is zero for the first 0.2 s, then grows linearly to 0.2 semitones at 0.6 s.
        const double depth = kVibratoSemitones * std::clamp((t - kVibratoDelay) / kVibratoFadeIn, 0.0, 1.0);
        const double hz = MidiToHz(pitch_ + depth * std::sin(2.0 * kPi * kVibratoHz * t));
        sawA_.SetFrequency(hz * 0.996);
        sawB_.SetFrequency(hz * 1.004);
        sub_.SetFrequency(hz * 0.5);
        filter_.Set(900.0 + note.velocity * (1500.0 + 3000.0 * std::exp(-t / 0.18)), 1.0);
      }
      const float raw = 0.5f * (sawA_.Next() + sawB_.Next()) + 0.25f * sub_.Next();
      level_ = envelope.Next();
      const float sample = filter_.LowPass(raw) * level_ * note.velocity * kLeadGain;
      out.Add(n, sample, sample);
    }
    // Only a note that ran its full length leaves the voice silent. A note cut off by the next one
    // keeps level_, which makes that next note legato.
    if (end == start + envelope.Length()) level_ = 0.0f;
  }

 private:
  TSaw sawA_, sawB_;
  TSquare sub_;
  TStateVariableFilter filter_;
  double pitch_ = 60.0;
  float level_ = 0.0f;
};

}  // namespace

void RenderLead(std::span<const TNote> notes, TStereoBuffer& out) {
  TLeadVoice voice;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The last note may run until the end of the buffer.
    const std::size_t until = i + 1 < notes.size() ? ToSample(notes[i + 1].start) : out.Frames();
    voice.Play(notes[i], until, out);
  }
}

}  // namespace nt::soundtrack
