// Small MP3 images made on the spot for the audio tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nt::test {

// Interleaved 16-bit stereo: a sine on each side, with a short fade in and out.
std::vector<int16_t> StereoTone(double seconds, int sampleRate, double leftHz, double rightHz);

// The tone above as an MP3 image.
std::vector<std::byte> ToneMp3(double seconds, int sampleRate = 44100, double leftHz = 440.0, double rightHz = 660.0);

// Floats as the mixer produces them, from 16-bit samples.
std::vector<float> ToFloat(std::span<const int16_t> samples);

}  // namespace nt::test
