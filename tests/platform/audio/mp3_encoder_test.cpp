/*
 * Tests the MP3 encoder: identical input gives byte-identical output, and the image starts with an
 * MPEG frame carrying an Info header and has no ID3 tags. Its size must fit the requested bitrate.
 * Odd sample counts and unsupported rate and bitrate pairs throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "test_tones.h"
#include "platform/audio/mp3_encoder.h"
#include "base/exception.h"

namespace nt::audio {
namespace {

bool Contains(std::span<const std::byte> bytes, std::string_view text) {
  const auto* first = reinterpret_cast<const char*>(bytes.data());
  // Viewing the bytes as chars lets string_view::find search arbitrary binary data, zero bytes
  // included.
  return std::string_view(first, bytes.size()).find(text) != std::string_view::npos;
}

TEST(Mp3EncoderTest, TheSameSamplesGiveTheSameBytes) {
  const auto samples = test::StereoTone(2.0, 44100, 220.0, 330.0);
  const auto first = EncodeMp3(samples, {});
  const auto second = EncodeMp3(samples, {});
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

TEST(Mp3EncoderTest, StartsWithAnInfoFrameAndCarriesNoTags) {
  const auto mp3 = EncodeMp3(test::StereoTone(1.0, 44100, 220.0, 330.0), {44100, 192, 3});
  ASSERT_GE(mp3.size(), 4u);
  EXPECT_EQ(mp3[0], std::byte{0xFF}) << "an MPEG frame comes first, no ID3v2 tag";
  // The top three bits of the second byte complete the 11-bit frame sync that starts with 0xFF.
  EXPECT_EQ(mp3[1] & std::byte{0xE0}, std::byte{0xE0});
  EXPECT_TRUE(Contains(std::span(mp3).first(std::min<std::size_t>(mp3.size(), 1024)), "Info"));
  EXPECT_FALSE(Contains(mp3, "ID3"));
  EXPECT_FALSE(Contains(std::span(mp3).last(128), "TAG")) << "no ID3v1 tag at the end";
  // 192 kbit/s for one second, give or take the info frame and padding.
  EXPECT_NEAR(double(mp3.size()), 192000.0 / 8.0, 2000.0);
}

TEST(Mp3EncoderTest, RefusesHalfFramesAndImpossibleSettings) {
  // Three samples are one and a half stereo frames.
  EXPECT_THROW(EncodeMp3(std::vector<int16_t>{1, 2, 3}, {}), Exception);
  // Each entry pairs a rate with a bitrate the encoder must reject, for example 999 or 0 kbit/s,
  // or 96000 Hz and 1000 Hz.
  const TMp3EncoderSettings impossible[] = {
      {44100, 999, 3}, {44100, 0, 3}, {96000, 192, 3}, {1000, 128, 3}, {8000, 320, 3}};
  for (const auto& settings : impossible) {
    EXPECT_THROW(EncodeMp3(std::vector<int16_t>{1, 2}, settings), Exception)
        << settings.sampleRate << " Hz at " << settings.bitrateKbps << " kbit/s";
  }
}

}  // namespace
}  // namespace nt::audio
