// The harmony: the chords the song uses, voiced for the pads, and which bar plays which.
#pragma once

#include <span>
#include <vector>

namespace nt::soundtrack {

struct TChord {
  int bass;                // root for the bass line, MIDI, around C2
  std::vector<int> tones;  // pad voicing, MIDI, around C4, lowest first
};

enum class TChordName { Fmaj7, Em7, Dm7, Cmaj7, Am7, G7sus4, G6, Am9, Fmaj9, Cmaj9, Dm9, Cmaj9Final };

const TChord& Chord(TChordName name);

// A stretch of bars under one chord.
struct TChordSpan {
  int firstBar, bars;
  TChordName name;
};

// The whole song's chords, bar after bar, consecutive equal chords merged.
std::span<const TChordSpan> ChordChart();
// The chord of a bar (the last one holds to the end).
const TChord& ChordAtBar(int bar);

}  // namespace nt::soundtrack
