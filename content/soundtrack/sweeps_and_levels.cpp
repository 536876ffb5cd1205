#include "arrangement.h"
#include "song_form.h"

namespace nt::soundtrack {

void ArrangeSweepsAndLevels(TScore& score) {
  using namespace bars;
  const auto bar = [](double b) { return BarStart(b); };

  // Noise risers end exactly on the downbeat they lead to.
  score.sweeps = {
      {bar(0), bar(kTitles), 0.25f, 400.0, 3000.0},
      {bar(kVerse - 2), bar(kVerse), 0.2f, 500.0, 5000.0},
      {bar(kFirstBuild), bar(kBlobScene), 0.3f, 300.0, 7000.0},
      {bar(kBridge + 2), bar(kSpiralScene), 0.3f, 300.0, 7000.0},
      {bar(kIntoWipe + 1), bar(kBreakdown), 0.3f, 6000.0, 800.0},
      {bar(kSecondBuild), bar(kSecondDrop), 0.4f, 250.0, 7500.0},
      {bar(kTurn), bar(kTheEnd), 0.3f, 8000.0, 600.0},
  };

  // The pads open and close with the sections; moves are gradual so they never jump.
  score.padCutoff = TCurve(TCurve::TShape::Exponential,
                           {{bar(0), 300.0},
                            {bar(kTitles), 900.0},
                            {bar(kVerse), 1500.0},
                            {bar(kFirstBuild), 1800.0},
                            {bar(kBlobScene) - 0.05, 5000.0},
                            {bar(kBlobScene) + 0.3, 4000.0},
                            {bar(kBridge), 3600.0},
                            {bar(kBridge + 2), 2200.0},
                            {bar(kSpiralScene), 2800.0},
                            {bar(kIntoWipe + 1.5), 2800.0},
                            {bar(kBreakdown), 700.0},
                            {bar(kClosingScene), 1000.0},
                            {bar(kSecondBuild - 1), 1400.0},
                            {bar(kSecondDrop) - 0.05, 6000.0},
                            {bar(kSecondDrop) + 0.3, 4200.0},
                            {bar(kTurn), 4000.0},
                            {bar(kTheEnd), 2600.0},
                            {bar(kCadence), 2000.0},
                            {bar(kLastChord), 1800.0},
                            {bar(kSilence), 500.0}});
  // The song opens on the pads fading in out of silence.
  score.padLevel = TCurve(TCurve::TShape::Linear, {{bar(0), 0.0}, {bar(1.5), 1.0}});
  // The last chord rings on and fades to nothing well before the file ends.
  score.masterLevel = TCurve(TCurve::TShape::Linear, {{bar(kLastChord + 2), 1.0}, {bar(kSilence), 0.0}});
}

}  // namespace nt::soundtrack
