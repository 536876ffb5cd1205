/*
 * Holds the three melody phrases as constant tables and returns spans over that static storage.
 * Each entry is a bar, a step, a length in sixteenths and a MIDI pitch. The answer's last note
 * fills 12 of its bar's 16 steps, and the ending's last note lasts 40 steps, two and a half bars.
 */
#include "melody.h"

namespace nt::soundtrack {
namespace {

constexpr TMelodyNote kPhraseA[] = {
    {0, 0, 2, 69}, {0, 2, 2, 72}, {0, 4, 4, 76}, {0, 8, 2, 74}, {0, 10, 2, 72}, {0, 12, 4, 74},
    {1, 0, 6, 76}, {1, 6, 2, 79}, {1, 8, 2, 76}, {1, 10, 2, 74}, {1, 12, 4, 71},
    {2, 0, 2, 69}, {2, 2, 2, 72}, {2, 4, 4, 77}, {2, 8, 2, 76}, {2, 10, 2, 74}, {2, 12, 4, 72},
    {3, 0, 4, 76}, {3, 4, 2, 74}, {3, 6, 2, 72}, {3, 8, 8, 67},
};

constexpr TMelodyNote kPhraseAnswer[] = {
    {0, 0, 2, 69}, {0, 2, 2, 72}, {0, 4, 4, 76}, {0, 8, 4, 79}, {0, 12, 4, 81},
    {1, 0, 6, 79}, {1, 6, 2, 76}, {1, 8, 4, 74}, {1, 12, 4, 76},
    {2, 0, 4, 77}, {2, 4, 2, 76}, {2, 6, 2, 74}, {2, 8, 4, 72}, {2, 12, 4, 69},
    {3, 0, 12, 72},
};

constexpr TMelodyNote kPhraseEnding[] = {
    {0, 0, 6, 77}, {0, 6, 2, 76}, {0, 8, 8, 74},
    {1, 0, 6, 74}, {1, 6, 2, 72}, {1, 8, 8, 74},
    {2, 0, 40, 76},
};

}  // namespace

std::span<const TMelodyNote> PhraseA() { return kPhraseA; }
std::span<const TMelodyNote> PhraseAnswer() { return kPhraseAnswer; }
std::span<const TMelodyNote> PhraseEnding() { return kPhraseEnding; }

}  // namespace nt::soundtrack
