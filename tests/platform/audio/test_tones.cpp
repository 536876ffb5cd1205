/*
 * Builds the test signals. StereoTone computes a faded sine per channel, and ToneMp3 encodes it at
 * 128 kbit/s at the tone's own rate. ToFloat divides 16-bit samples by 32768 into the mixer's
 * float range.
 */
#include "test_tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/mp3_encoder.h"

namespace nt::test {

std::vector<int16_t> StereoTone(double seconds, int sampleRate, double leftHz, double rightHz) {
  const auto frames = std::size_t(seconds * sampleRate);
  const double fade = 0.01 * sampleRate;
  std::vector<int16_t> samples(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // The gain ramps linearly over the first and last 10 ms (441 frames at 44100 Hz) and is 1 in
    // between, so the tone starts and ends near zero.
    const double edge = std::min({1.0, double(i) / fade, double(frames - i) / fade});
    const double t = double(i) / sampleRate;
    // A peak of 12000 stays well below 32767, so one tone never clips.
    samples[2 * i] = int16_t(std::lrint(12000.0 * edge * std::sin(2.0 * std::numbers::pi * leftHz * t)));
    samples[2 * i + 1] = int16_t(std::lrint(12000.0 * edge * std::sin(2.0 * std::numbers::pi * rightHz * t)));
  }
  return samples;
}

std::vector<std::byte> ToneMp3(double seconds, int sampleRate, double leftHz, double rightHz) {
  return audio::EncodeMp3(StereoTone(seconds, sampleRate, leftHz, rightHz), {sampleRate, 128, 5});
}

std::vector<float> ToFloat(std::span<const int16_t> samples) {
  std::vector<float> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](int16_t s) { return float(s) / 32768.0f; });
  return out;
}

}  // namespace nt::test
