// Tempo, grid and the bars where the song changes.
//
// At 144 beats per minute a bar lasts 5/3 s, which is one unit of the show's
// timeline (timeline time = 0.6 x seconds): bar n begins at timeline time n, so
// every scene change of the show falls on a bar line and the music can turn with it.
#pragma once

namespace nt::soundtrack {

inline constexpr double kBeatsPerMinute = 144.0;
inline constexpr double kBarSeconds = 4.0 * 60.0 / kBeatsPerMinute;
inline constexpr double kStepSeconds = kBarSeconds / 16.0;
// Off-beat sixteenths come this fraction of a step late: a light shuffle.
inline constexpr double kSwing = 0.12;

inline double BarStart(double bar) { return bar * kBarSeconds; }
// Start of a sixteenth step counted from a bar (steps past 15 run into the next bars).
inline double StepStart(int bar, int step) {
  return BarStart(bar) + step * kStepSeconds + (step % 2 != 0 ? kSwing * kStepSeconds : 0.0);
}
inline double Steps(double count) { return count * kStepSeconds; }

// The bars where the song changes, named after what the show shows there.
namespace bars {
inline constexpr int kTitles = 2;  // the opening titles appear
inline constexpr int kVerse = 10;
inline constexpr int kFirstBuild = 22;
inline constexpr int kBlobScene = 24;  // first drop
inline constexpr int kBridge = 40;
inline constexpr int kSpiralScene = 44;
inline constexpr int kIntoWipe = 52;  // the wipe starts half way through bar 53
inline constexpr int kBreakdown = 54;
inline constexpr int kClosingScene = 58;
inline constexpr int kFinale = 59;  // the picture turns purple
inline constexpr int kSecondBuild = 63;
inline constexpr int kSecondDrop = 67;  // the wipe is gone
inline constexpr int kTurn = 83;
inline constexpr int kTheEnd = 84;  // outro
inline constexpr int kCadence = 92;
inline constexpr int kLastChord = 94;
inline constexpr int kSilence = 101;  // the fade has reached zero
inline constexpr int kSongEnd = 102;
}  // namespace bars

}  // namespace nt::soundtrack
