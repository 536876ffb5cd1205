/*
 * Writes the pad, bass, keys and pluck parts of the score, section by section of the song form.
 * THarmony holds the score and appends notes to one part per method, taking pitches from the chord
 * that sounds at the given bar. ArrangeHarmony calls those methods bar by bar with fixed or ramped
 * velocities and tones. Figures sit on a 16-step sixteenth grid, and endStep cuts a bar short
 * before a break.
 */
#include <span>
#include <vector>

#include "arrangement.h"
#include "chords.h"
#include "song_form.h"

namespace nt::soundtrack {
namespace {

struct TPatternNote {
  int step;
  int interval;  // semitones above the chord's bass note
  int steps;     // length
  float accent = 1.0f;
};

// Bass figures, one bar each.
constexpr TPatternNote kBassHalfTime[] = {{0, 0, 3}, {3, 0, 1, 0.7f}, {6, 12, 2}, {10, 0, 2}, {14, 7, 2, 0.8f}};
constexpr TPatternNote kBassOffBeat[] = {{0, 0, 1, 0.6f}, {2, 0, 2},        {6, 0, 1},        {7, 12, 1, 0.8f},
                                         {10, 0, 2},      {14, 0, 1, 0.9f}, {15, 12, 1, 0.8f}};
constexpr TPatternNote kBassSpiral[] = {{0, 0, 4}, {6, 0, 2, 0.8f}, {8, 12, 2}, {11, 0, 2, 0.8f}, {14, 7, 2}};

// Arpeggio orders over the chord's pad tones an octave up; 4 and 5 are the first two an octave higher.
constexpr int kRollingArpeggio[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 3};
constexpr int kThreeThreeTwo[] = {0, 2, 4, 1, 3, 5, 2, 4, 0, 2, 4, 1, 3, 5, 4, 2};

class THarmony {
 public:
  explicit THarmony(TScore& score) : s_(score) {}

  void Pads() {
    for (const TChordSpan& span : ChordChart()) {
      for (const int tone : Chord(span.name).tones) {
        // BarStart(span.bars) serves as the length of that many bars; every chord tone is held
        // through the whole span at full velocity.
        s_.pad.push_back({BarStart(span.firstBar), BarStart(span.bars), double(tone), 1.0f});
      }
    }
  }

  // One bar of a bass figure, up to (not including) step endStep.
  void Bass(int bar, std::span<const TPatternNote> figure, float velocity, float tone, int endStep = 16) {
    const int root = ChordAtBar(bar).bass;
    for (const TPatternNote& n : figure) {
      // Notes that start at or after endStep are dropped, but a note that starts before it keeps
      // its full length even if it runs past endStep.
      if (n.step >= endStep) continue;
      // Each note is cut to 90% of its written steps, so repeated roots don't run into each other.
      // The accent scales the bar's velocity, and tone goes into the note's last field.
      s_.bass.push_back(
          {StepStart(bar, n.step), Steps(n.steps) * 0.9, double(root + n.interval), velocity * n.accent, 0.0f, tone});
    }
  }
  void BassEighths(int bar, float velocity, float tone, int endStep = 16) {
    const int root = ChordAtBar(bar).bass;
    for (int step = 0; step < endStep; step += 2) {
      // Each eighth lasts 1.5 steps on a 2-step spacing, which leaves half a step of silence
      // between roots.
      s_.bass.push_back({StepStart(bar, step), Steps(1.5), double(root), velocity, 0.0f, tone});
    }
  }
  void BassHeld(int bar, int bars, float velocity) {
    // Held through the given bars, but it ends one step early.
    s_.bass.push_back({BarStart(bar), BarStart(bars) - Steps(1), double(ChordAtBar(bar).bass), velocity, 0.0f, 0.0f});
  }

  // Keys: the chord rolled up and down in eighths.
  void KeysBroken(int bar, float velocity) {
    const auto& tones = ChordAtBar(bar).tones;
    const int order[] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int i = 0; i < 8; ++i) {
      const int tone = order[i] < 4 ? tones[std::size_t(order[i])] : tones[0] + 12;
      // Each tone lands an octave above its chord tone, and index 4 lands two octaves above the
      // root. Pan alternates between -0.3 on even eighths and +0.3 on odd ones.
      s_.keys.push_back({StepStart(bar, 2 * i), Steps(3), double(tone + 12), velocity, i % 2 ? 0.3f : -0.3f});
    }
  }
  // Keys: short chord stabs on the "and" of two and four.
  void KeysStabs(int bar, float velocity) {
    for (const int step : {6, 14}) {
      for (const int tone : ChordAtBar(bar).tones) {
        s_.keys.push_back({StepStart(bar, step), Steps(2), double(tone + 12), velocity, 0.1f});
      }
    }
  }
  void KeysHeld(int bar, int bars, float velocity) {
    for (const int tone : ChordAtBar(bar).tones) {
      s_.keys.push_back({BarStart(bar), BarStart(bars), double(tone + 12), velocity, -0.1f});
    }
  }

  // Plucked arpeggio in sixteenths (every = 1) or eighths (every = 2).
  void Arpeggio(int bar, std::span<const int> order, int every, float velocity, float tone, int endStep = 16) {
    const auto& tones = ChordAtBar(bar).tones;
    for (int step = 0; step < endStep; step += every) {
      // The order is indexed by step, not by note count, so eighths (every = 2) read only entries
      // 0, 2, 4 and so on, and the order needs at least endStep entries.
      const int index = order[std::size_t(step)];
      const int pitch = index < 4 ? tones[std::size_t(index)] + 12 : tones[std::size_t(index - 4)] + 24;
      s_.pluck.push_back({StepStart(bar, step), Steps(2), double(pitch), velocity, step % 2 ? 0.35f : -0.35f, tone});
    }
  }

 private:
  TScore& s_;
};

// Linear from `from` at index 0 to `to` at index count - 1. For example, Ramp(2, 4, 0.55, 0.75) =
// 0.55 + 0.2 * 2 / 3 ≈ 0.683. A count of 1 or less divides by 1 instead of zero.
float Ramp(int index, int count, float from, float to) {
  return from + (to - from) * float(index) / float(count > 1 ? count - 1 : 1);
}

}  // namespace

void ArrangeHarmony(TScore& score) {
  using namespace bars;
  THarmony h(score);
  h.Pads();

  for (int bar = kTitles; bar < kVerse; ++bar) h.KeysBroken(bar, 0.55f);

  // Runs through kFirstBuild inclusive. The bar after it plays eighths that stop at step 12,
  // leaving the last four steps empty.
  for (int bar = kVerse; bar < kFirstBuild + 1; ++bar) {
    h.Bass(bar, kBassHalfTime, 0.85f, 0.6f);
    h.KeysStabs(bar, 0.45f);
    h.Arpeggio(bar, kRollingArpeggio, 2, 0.4f, 0.35f);
  }
  h.BassEighths(kFirstBuild + 1, 0.9f, 0.8f, 12);
  h.Arpeggio(kFirstBuild + 1, kRollingArpeggio, 1, 0.6f, 0.8f, 12);

  for (int bar = kBlobScene; bar < kBridge; ++bar) {
    h.Bass(bar, kBassOffBeat, 1.0f, 1.0f);
    h.KeysStabs(bar, 0.35f);
    h.Arpeggio(bar, kRollingArpeggio, 1, 0.35f, 0.5f);
  }
  for (int bar = kBridge; bar < kSpiralScene; ++bar) {
    h.Bass(bar, kBassOffBeat, 0.9f, 0.8f);
    // Velocity and tone reach their top values at kBridge + 3.
    h.Arpeggio(bar, kRollingArpeggio, 1, Ramp(bar - kBridge, 4, 0.55f, 0.75f), Ramp(bar - kBridge, 4, 0.6f, 0.9f));
  }

  // Inclusive of kIntoWipe. The next bar plays only its first eight steps.
  for (int bar = kSpiralScene; bar <= kIntoWipe; ++bar) {
    h.Bass(bar, kBassSpiral, 1.0f, 0.85f);
    h.Arpeggio(bar, kThreeThreeTwo, 1, 0.75f, 0.85f);
  }
  h.Bass(kIntoWipe + 1, kBassSpiral, 1.0f, 0.85f, 8);
  h.Arpeggio(kIntoWipe + 1, kThreeThreeTwo, 1, 0.75f, 0.85f, 8);

  // Breakdown: held roots and chords under the slow tune.
  for (int bar = kBreakdown; bar < kSecondBuild - 1; bar += 2) {
    h.BassHeld(bar, 2, 0.55f);
    h.KeysHeld(bar, 2, 0.4f);
  }
  h.BassHeld(kSecondBuild - 1, 1, 0.6f);
  h.KeysHeld(kSecondBuild - 1, 1, 0.4f);

  for (int bar = kSecondBuild; bar < kSecondDrop; ++bar) {
    const int i = bar - kSecondBuild;
    // Only the last bar of the build stops at step 12.
    const int end = bar == kSecondDrop - 1 ? 12 : 16;
    h.BassEighths(bar, Ramp(i, 4, 0.6f, 0.95f), Ramp(i, 4, 0.4f, 0.9f), end);
    h.Arpeggio(bar, kRollingArpeggio, 1, Ramp(i, 4, 0.45f, 0.85f), Ramp(i, 4, 0.3f, 1.0f), end);
  }

  for (int bar = kSecondDrop; bar < kTurn; ++bar) {
    h.Bass(bar, kBassOffBeat, 1.0f, 1.0f);
    h.KeysStabs(bar, 0.35f);
    h.Arpeggio(bar, kRollingArpeggio, 1, 0.4f, 0.6f);
  }
  h.BassHeld(kTurn, 1, 0.9f);

  for (int bar = kTheEnd; bar < kTheEnd + 4; ++bar) {
    h.Bass(bar, kBassHalfTime, 0.8f, 0.6f);
    h.KeysStabs(bar, 0.4f);
  }
  // The arpeggio runs two bars longer than the bass and stabs, and its velocity falls from 0.4 to
  // 0.2 over six bars.
  for (int bar = kTheEnd; bar < kTheEnd + 6; ++bar) {
    h.Arpeggio(bar, kRollingArpeggio, 2, Ramp(bar - kTheEnd, 6, 0.4f, 0.2f), 0.4f);
  }
  for (int bar = kTheEnd + 4; bar < kCadence + 2; ++bar) {
    h.BassHeld(bar, 1, 0.7f);
    h.KeysHeld(bar, 1, 0.4f);
  }
  // The final chord is held for five bars.
  h.BassHeld(kLastChord, 5, 0.8f);
  h.KeysHeld(kLastChord, 5, 0.45f);
}

}  // namespace nt::soundtrack
