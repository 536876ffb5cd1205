#include <algorithm>
#include <vector>

#include "arrangement.h"
#include "noise.h"
#include "song_form.h"

namespace nt::soundtrack {
namespace {

class TDrummer {
 public:
  explicit TDrummer(TScore& score) : s_(score) {}

  // Kick on one and the "and" of three, snare on three: a relaxed, half-speed feel.
  void HalfTime(int bar, float level) {
    Hit(s_.kick, bar, 0, 1.0f * level);
    Hit(s_.kick, bar, 10, 0.85f * level);
    if (bar % 2 != 0) Hit(s_.kick, bar, 7, 0.55f * level);
    Hit(s_.snare, bar, 8, 0.9f * level);
    for (int step = 0; step < 16; step += 2) {
      if (bar % 2 != 0 && step == 14) {
        Hit(s_.openHat, bar, step, 0.6f * level);
      } else {
        Hit(s_.closedHat, bar, step, (step % 4 == 2 ? 0.75f : 0.45f) * level);
      }
    }
    Shaker(bar, 0.8f * level);
  }

  // Four on the floor with claps on two and four and open hats on the off-beats.
  void FourFloor(int bar, float level) {
    for (int step = 0; step < 16; step += 4) Hit(s_.kick, bar, step, 1.0f);
    Hit(s_.clap, bar, 4, 0.9f * level);
    Hit(s_.clap, bar, 12, 0.95f * level);
    for (int step = 2; step < 16; step += 4) Hit(s_.openHat, bar, step, 0.55f * level);
    for (int step = 1; step < 16; step += 2) Hit(s_.closedHat, bar, step, 0.35f * level);
    Shaker(bar, level);
  }

  void Shaker(int bar, float level) {
    for (int step = 0; step < 16; ++step) Hit(s_.shaker, bar, step, (step % 2 != 0 ? 0.6f : 0.35f) * level);
  }
  void ClosedHatEighths(int bar, float level) {
    for (int step = 0; step < 16; step += 2) Hit(s_.closedHat, bar, step, (step % 4 == 2 ? 0.7f : 0.4f) * level);
  }

  // Snare sixteenths over [fromStep, toStep) of a bar, growing from one level to another.
  void SnareRun(int bar, int fromStep, int toStep, int every, float from, float to) {
    for (int step = fromStep; step < toStep; step += every) {
      const float x = float(step - fromStep) / float(std::max(1, toStep - fromStep - 1));
      Hit(s_.snare, bar, step, from + (to - from) * x);
    }
  }

  // Toms falling from high to low over the second half of a bar.
  void TomFill(int bar) {
    const struct {
      int step;
      double pitch;
      float velocity;
    } fill[] = {{8, 52, 0.8f}, {10, 52, 0.7f}, {11, 48, 0.8f}, {12, 48, 0.75f}, {14, 43, 0.9f}, {15, 43, 0.85f}};
    for (const auto& tom : fill) s_.tom.push_back({StepStart(bar, tom.step), Humanized(tom.velocity), tom.pitch});
    Hit(s_.snare, bar, 13, 0.6f);
  }

  void Crash(int bar, float level) { Hit(s_.crash, bar, 0, level); }
  void Impact(int bar) { Hit(s_.impact, bar, 0, 1.0f); }
  void Kick(int bar, int step, float level) { Hit(s_.kick, bar, step, level); }

 private:
  float Humanized(float velocity) { return velocity * (0.9f + 0.1f * feel_.Unit()); }
  void Hit(std::vector<THit>& part, int bar, int step, float velocity) {
    part.push_back({StepStart(bar, step), Humanized(velocity)});
  }

  TScore& s_;
  TNoise feel_{0x5EED0001u};
};

}  // namespace

void ArrangeDrums(TScore& score) {
  using namespace bars;
  TDrummer d(score);

  // The titles: a shaker creeps in, then hats.
  for (int bar = 6; bar < kVerse; ++bar) d.Shaker(bar, 0.25f + 0.1f * float(bar - 6));
  for (int bar = 8; bar < kVerse; ++bar) d.ClosedHatEighths(bar, 0.5f);

  d.Crash(kVerse, 0.55f);
  for (int bar = kVerse; bar < kFirstBuild; ++bar) d.HalfTime(bar, 0.85f);

  // Build: kicks on every beat, the snare speeds up, and a beat of air before the drop.
  for (int bar = kFirstBuild; bar < kBlobScene; ++bar) {
    for (int step = 0; step < 16; step += 4) d.Kick(bar, step, 0.8f);
  }
  d.SnareRun(kFirstBuild, 0, 16, 2, 0.35f, 0.6f);
  d.SnareRun(kFirstBuild + 1, 0, 12, 1, 0.5f, 1.0f);

  d.Impact(kBlobScene);
  for (int bar = kBlobScene; bar < kBridge; ++bar) {
    if ((bar - kBlobScene) % 8 == 0) d.Crash(bar, 0.8f);
    d.FourFloor(bar, 0.9f);
  }
  d.SnareRun(kBlobScene + 7, 12, 16, 1, 0.5f, 0.8f);
  d.SnareRun(kBridge - 1, 8, 16, 1, 0.45f, 0.9f);

  // Bridge: the groove keeps going under a rising sweep.
  d.Crash(kBridge, 0.6f);
  for (int bar = kBridge; bar < kSpiralScene; ++bar) d.FourFloor(bar, 0.75f);
  d.SnareRun(kSpiralScene - 1, 8, 16, 1, 0.4f, 0.9f);

  // The spiral scene swings at half speed; the toms roll in the wipe.
  d.Crash(kSpiralScene, 0.8f);
  for (int bar = kSpiralScene; bar <= kIntoWipe; ++bar) d.HalfTime(bar, 1.0f);
  d.Kick(kIntoWipe + 1, 0, 1.0f);
  d.Kick(kIntoWipe + 1, 4, 0.8f);
  d.TomFill(kIntoWipe + 1);

  // Breakdown: no drums until the finale colours the picture, then a whisper of hats.
  d.Crash(kBreakdown, 0.5f);
  for (int bar = kFinale; bar < kSecondBuild; ++bar) {
    d.Shaker(bar, 0.3f + 0.05f * float(bar - kFinale));
    d.ClosedHatEighths(bar, 0.35f + 0.05f * float(bar - kFinale));
  }

  // Second build: four bars of rising kicks and snare, then a breath.
  for (int bar = kSecondBuild; bar < kSecondDrop; ++bar) {
    const float rise = 0.6f + 0.1f * float(bar - kSecondBuild);
    for (int step = 0; step < 16; step += 4) d.Kick(bar, step, rise);
  }
  d.SnareRun(kSecondBuild, 4, 16, 8, 0.4f, 0.5f);
  d.SnareRun(kSecondBuild + 1, 0, 16, 2, 0.45f, 0.6f);
  d.SnareRun(kSecondBuild + 2, 0, 16, 1, 0.5f, 0.8f);
  d.SnareRun(kSecondBuild + 3, 0, 12, 1, 0.7f, 1.0f);

  d.Impact(kSecondDrop);
  for (int bar = kSecondDrop; bar < kTurn; ++bar) {
    if ((bar - kSecondDrop) % 8 == 0) d.Crash(bar, 0.85f);
    d.FourFloor(bar, 1.0f);
  }
  d.SnareRun(kSecondDrop + 7, 12, 16, 1, 0.5f, 0.85f);
  d.SnareRun(kTurn - 1, 8, 16, 1, 0.5f, 1.0f);

  // The turn: one last hit that rings, then the outro winds down.
  d.Kick(kTurn, 0, 1.0f);
  d.Crash(kTurn, 0.9f);
  for (int bar = kTheEnd; bar < kTheEnd + 4; ++bar) d.HalfTime(bar, 0.75f);
  for (int bar = kTheEnd + 4; bar < kTheEnd + 6; ++bar) {
    d.ClosedHatEighths(bar, 0.5f);
    d.Shaker(bar, 0.4f);
  }
  for (int bar = kTheEnd + 6; bar < kCadence; ++bar) d.Shaker(bar, 0.3f);
  d.Crash(kLastChord, 0.4f);
}

}  // namespace nt::soundtrack
