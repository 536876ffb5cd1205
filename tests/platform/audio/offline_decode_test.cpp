/*
 * Tests DecodeMp3Span, which decodes the part of an MP3 image between two times into 16-bit stereo
 * at kOfflineSampleRate. At the source's own rate it matches the decoder, and a span is the
 * matching slice of the whole, with zeros past the end. Other source rates are resampled yet keep
 * their pitch, and bad spans or images throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "test_tones.h"
#include "platform/audio/mp3_decoder.h"
#include "platform/audio/offline_decode.h"
#include "base/exception.h"

namespace nt::audio {
namespace {

using test::ToneMp3;

// Rounds to the nearest frame, as the expected sizes below need; at the 44100 Hz the resampling
// test expects, 0.25 s gives 11025 frames.
std::size_t Frame(double seconds) { return std::size_t(std::llround(seconds * kOfflineSampleRate)); }

TEST(OfflineDecodeTest, AtTheSameRateTheSamplesAreTheDecodersOwn) {
  const auto mp3 = ToneMp3(1.2);
  TMp3Decoder decoder(mp3);
  std::vector<int16_t> expected;
  for (auto frame = decoder.NextFrame(); !frame.empty(); frame = decoder.NextFrame()) {
    expected.insert(expected.end(), frame.begin(), frame.end());
  }
  EXPECT_EQ(DecodeMp3Span(mp3, 0.0, 1.2), expected);
}

TEST(OfflineDecodeTest, ASpanIsTheMatchingSliceWithSilencePastTheEnd) {
  const auto mp3 = ToneMp3(2.0);
  const auto whole = DecodeMp3Span(mp3, 0.0, 2.0);
  // Spans lie inside the tone, cross its end (1.9 to 2.5), lie wholly past it (3.0 to 3.5), or are
  // empty (0.5 to 0.5).
  const std::pair<double, double> spans[] = {{0.0, 0.5}, {0.25, 0.75}, {1.2, 2.0}, {1.9, 2.5}, {3.0, 3.5}, {0.5, 0.5}};
  for (const auto& [from, to] : spans) {
    const auto span = DecodeMp3Span(mp3, from, to);
    ASSERT_EQ(span.size(), 2 * (Frame(to) - Frame(from))) << from << " to " << to;
    for (std::size_t i = 0; i < span.size(); ++i) {
      const std::size_t at = 2 * Frame(from) + i;
      // Anything beyond the decoded whole must come out as silence.
      const int16_t expected = at < whole.size() ? whole[at] : 0;
      ASSERT_EQ(span[i], expected) << from << " to " << to << ", sample " << i;
    }
  }
}

// Rising zero crossings on one channel: the tone's frequency times the duration.
int RisingCrossings(const std::vector<int16_t>& stereo, int channel) {
  int count = 0;
  // Starting at 2 + channel compares each sample with the previous one of the same channel,
  // stepping over the other.
  for (std::size_t i = 2 + std::size_t(channel); i < stereo.size(); i += 2)
    count += stereo[i - 2] < 0 && stereo[i] >= 0;
  return count;
}

TEST(OfflineDecodeTest, OtherRatesComeOutAt44100WithTheirPitch) {
  for (const int rate : {48000, 32000, 22050}) {
    const auto mp3 = ToneMp3(1.0, rate, 440.0, 660.0);
    const auto samples = DecodeMp3Span(mp3, 0.0, 1.0);
    ASSERT_EQ(samples.size(), 2u * 44100u);
    // A tolerance of 3 absorbs the faded edges and resampling near the ends.
    EXPECT_NEAR(RisingCrossings(samples, 0), 440, 3) << rate << " Hz";
    EXPECT_NEAR(RisingCrossings(samples, 1), 660, 3) << rate << " Hz";
  }
}

TEST(OfflineDecodeTest, RefusesBadSpansAndBadImages) {
  const auto mp3 = ToneMp3(0.5);
  // A reversed span, a negative start, a NaN and an infinite end must each be refused.
  EXPECT_THROW(DecodeMp3Span(mp3, 0.5, 0.25), Exception);
  EXPECT_THROW(DecodeMp3Span(mp3, -0.1, 0.25), Exception);
  EXPECT_THROW(DecodeMp3Span(mp3, std::nan(""), 0.25), Exception);
  EXPECT_THROW(DecodeMp3Span(mp3, 0.0, INFINITY), Exception);
  // 50 bytes are too few to hold a decodable frame.
  EXPECT_THROW(DecodeMp3Span(std::span(mp3).first(50), 0.0, 0.25), Exception);
}

}  // namespace
}  // namespace nt::audio
