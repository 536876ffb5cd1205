/*
 * Tests the mixer that sums playing MP3 streams into a caller's float buffer. It checks four
 * things: silence before any play, one stream passed through unchanged across many callbacks,
 * several streams added and clamped to [-1, 1], and play with or without flush deciding whether a
 * stream restarts. Each test builds a reference stream from the same MP3 image and compares the
 * mixer's output with reading that reference directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "test_tones.h"
#include "platform/audio/mixer.h"

namespace nt::audio {
namespace {

using test::ToneMp3;

constexpr TPcmFormat kFormat{44100, 2};
// One callback's worth of interleaved samples: 2 × 1024, that is 1024 stereo frames in kFormat.
constexpr std::size_t kCallback = 2 * 1024;

std::vector<float> ReadFrom(TMp3Stream& stream, std::size_t samples) {
  std::vector<float> out(samples, 0.0f);
  stream.Read(out);
  return out;
}

std::vector<float> Mix(TMixer& mixer, std::size_t samples) {
  // Filled with 123 rather than zero, so a mixer that left samples untouched would fail the
  // comparisons instead of passing by chance.
  std::vector<float> out(samples, 123.0f);
  mixer.Mix(out);
  return out;
}

TEST(MixerTest, IsSilentUntilAStreamPlays) {
  const auto mp3 = ToneMp3(0.5);
  TMp3Stream stream(mp3, kFormat);
  TMixer mixer;
  EXPECT_FALSE(mixer.Started(stream));
  const auto out = Mix(mixer, kCallback);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

TEST(MixerTest, APlayingStreamComesOutUnchangedAcrossCallbacks) {
  const auto mp3 = ToneMp3(0.5);
  TMp3Stream reference(mp3, kFormat);
  // 30 callbacks of 2048 samples is 61440 samples, about 0.7 s of stereo at 44100 Hz. That is
  // longer than the 0.5 s tone, so the tail also checks that the mixer emits zeros once the stream
  // has ended.
  const auto expected = ReadFrom(reference, 30 * kCallback);  // runs past the end: zeros there

  TMp3Stream stream(mp3, kFormat);
  stream.PreBuffer(0.1);
  TMixer mixer;
  mixer.Play(stream, true);
  EXPECT_TRUE(mixer.Started(stream));
  std::vector<float> played;
  for (int i = 0; i < 30; ++i) {
    const auto out = Mix(mixer, kCallback);
    played.insert(played.end(), out.begin(), out.end());
  }
  EXPECT_EQ(played, expected);
}

TEST(MixerTest, StreamsAddUpAndTheSumIsClipped) {
  const auto mp3 = ToneMp3(0.5);
  TMp3Stream reference(mp3, kFormat);
  const auto one = ReadFrom(reference, kCallback * 4);

  std::vector<std::unique_ptr<TMp3Stream>> streams;
  TMixer mixer;
  for (int i = 0; i < 3; ++i) {
    streams.push_back(std::make_unique<TMp3Stream>(mp3, kFormat));
    mixer.Play(*streams.back(), false);
  }
  const auto out = Mix(mixer, kCallback * 4);
  bool clipped = false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Three copies of the same stream start together, so each output sample must be three times
    // the single-stream sample, clamped to [-1, 1].
    const float sum = 3.0f * one[i];
    clipped = clipped || std::abs(sum) > 1.0f;
    ASSERT_FLOAT_EQ(out[i], std::clamp(sum, -1.0f, 1.0f)) << i;
  }
  EXPECT_TRUE(clipped) << "the tone should be loud enough for three to clip";
}

TEST(MixerTest, PlayingAgainRestartsOnlyWhenFlushed) {
  const auto mp3 = ToneMp3(0.5);
  TMp3Stream reference(mp3, kFormat);
  const auto start = ReadFrom(reference, kCallback);
  const auto next = ReadFrom(reference, kCallback);

  TMp3Stream stream(mp3, kFormat);
  TMixer mixer;
  mixer.Play(stream, true);
  EXPECT_EQ(Mix(mixer, kCallback), start);
  mixer.Play(stream, false);
  EXPECT_EQ(Mix(mixer, kCallback), next) << "playing without flush goes on";
  mixer.Play(stream, true);
  EXPECT_EQ(Mix(mixer, kCallback), start) << "playing with flush starts over";
}

}  // namespace
}  // namespace nt::audio
