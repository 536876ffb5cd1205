// Note envelopes. Every note of every instrument goes through one, so no note
// starts or stops with a jump: the attack ramps up from where the sound was, the
// release bends down to exactly zero with no kink at its end.
#pragma once

#include <cstddef>

namespace nt::soundtrack {

struct TAdsr {
  double attack;   // seconds to full level
  double decay;    // time constant of the fall towards sustain, seconds
  float sustain;   // level while held
  double release;  // seconds from note-off to silence
};

class TEnvelope {
 public:
  // gateSeconds: how long the note is held. startLevel: where a legato note takes over.
  TEnvelope(const TAdsr& shape, double gateSeconds, float startLevel = 0.0f);

  float Next();
  // Samples from note-on until silence.
  std::size_t Length() const { return gateSamples_ + releaseSamples_; }

 private:
  float attackStep_;
  float decayFactor_;
  float sustain_;
  std::size_t gateSamples_;
  std::size_t releaseSamples_;
  std::size_t sample_ = 0;
  float level_;
  float releaseFrom_ = 0.0f;
  bool attacking_ = true;
};

}  // namespace nt::soundtrack
