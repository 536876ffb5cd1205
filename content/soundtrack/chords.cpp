#include "chords.h"

#include <array>

namespace nt::soundtrack {
namespace {

using enum TChordName;

// Voicings move by step from one chord to the next in the main loop
// (Fmaj7 - Em7 - Dm7/F - Cmaj7/E), so the pads glide rather than jump.
const std::array<TChord, 12> kChords{{
    {41, {53, 57, 60, 64}},      // Fmaj7: F A C E
    {40, {52, 55, 59, 62}},      // Em7: E G B D
    {38, {53, 57, 60, 62}},      // Dm7: F A C D
    {36, {52, 55, 59, 60}},      // Cmaj7: E G B C
    {45, {52, 55, 57, 60}},      // Am7: E G A C
    {43, {53, 55, 60, 62}},      // G7sus4: F G C D
    {43, {50, 55, 59, 64}},      // G6: D G B E
    {45, {55, 59, 60, 64}},      // Am9: G B C E
    {41, {55, 57, 60, 64}},      // Fmaj9: G A C E
    {36, {55, 59, 62, 64}},      // Cmaj9: G B D E
    {38, {53, 57, 60, 64}},      // Dm9: F A C E
    {36, {48, 55, 59, 62, 64}},  // Cmaj9 with the low C, to end on
}};

std::vector<TChordSpan> BuildChart() {
  std::vector<TChordSpan> chart;
  int bar = 0;
  const auto play = [&](std::initializer_list<TChordName> names, int barsEach = 1, int times = 1) {
    for (int t = 0; t < times; ++t) {
      for (const TChordName name : names) {
        if (!chart.empty() && chart.back().name == name && chart.back().firstBar + chart.back().bars == bar) {
          chart.back().bars += barsEach;
        } else {
          chart.push_back({bar, barsEach, name});
        }
        bar += barsEach;
      }
    }
  };
  const auto loop = {Fmaj7, Em7, Dm7, Cmaj7};
  play({Fmaj7}, 2);                   // 0: intro
  play(loop, 1, 2);                   // 2: opening titles
  play(loop, 1, 3);                   // 10: verse
  play({Dm7, G7sus4});                // 22: build
  play(loop, 1, 4);                   // 24: first drop, the blob scene
  play({Dm7, Em7, Fmaj7, G7sus4});    // 40: bridge
  play({Am9, Fmaj9, Cmaj9, G6}, 1, 2);  // 44: the spiral scene
  play({Dm9, G7sus4});                // 52: into the wipe
  play(loop, 2);                      // 54: breakdown, half-speed harmony
  play({Am7});                        // 62
  play({Fmaj7, Em7, Dm7, G7sus4});    // 63: build
  play(loop, 1, 4);                   // 67: second drop
  play({Fmaj7});                      // 83: the turn
  play(loop, 1, 2);                   // 84: outro, "the end"
  play({Dm9, G7sus4});                // 92: cadence
  play({Cmaj9Final}, 8);              // 94: the last chord rings out
  return chart;
}

}  // namespace

const TChord& Chord(TChordName name) { return kChords[std::size_t(name)]; }

std::span<const TChordSpan> ChordChart() {
  static const std::vector<TChordSpan> chart = BuildChart();
  return chart;
}

const TChord& ChordAtBar(int bar) {
  for (const TChordSpan& span : ChordChart()) {
    if (bar < span.firstBar + span.bars) return Chord(span.name);
  }
  return Chord(ChordChart().back().name);
}

}  // namespace nt::soundtrack
