// What the song plays, as timed events per instrument: the arrangement writes it,
// the instruments render it.
#pragma once

#include <vector>

#include "curve.h"

namespace nt::soundtrack {

struct TNote {
  double start;       // seconds
  double length;      // seconds held
  double pitch;       // MIDI note number
  float velocity;     // 0..1
  float pan = 0.0f;   // -1 left .. 1 right
  float tone = 1.0f;  // brightness, 0 (dull) .. 1 (bright)
};

struct THit {
  double start;
  float velocity;
  double pitch = 0.0;  // for tuned drums (toms), MIDI note number
};

// A filtered noise sweep that rises into a downbeat (or falls after one).
struct TSweep {
  double start, end;
  float level;
  double fromHz, toHz;
};

struct TScore {
  double length = 0.0;  // seconds, silence included

  // Each note part is in order of start time.
  std::vector<TNote> pad, bass, pluck, keys, lead, leadHigh;
  std::vector<THit> kick, snare, clap, closedHat, openHat, shaker, crash, tom, impact;
  std::vector<TSweep> sweeps;

  TCurve padCutoff{TCurve::TShape::Exponential, {}};
  TCurve padLevel{TCurve::TShape::Linear, {}};
  TCurve masterLevel{TCurve::TShape::Linear, {}};
};

}  // namespace nt::soundtrack
