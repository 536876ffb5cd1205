/*
 * Tests the stream that decodes an MP3 image into the caller's PCM format. Pre-buffering decodes
 * just the requested start, and output has the requested rate and channel count. Chunk size does
 * not change the samples, Rewind discards what was buffered, and images without a decodable frame
 * throw. ReadAll calls Read until it returns 0 and keeps only the count each call reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "test_tones.h"
#include "platform/audio/mp3_stream.h"
#include "base/exception.h"

namespace nt::audio {
namespace {

using test::ToneMp3;

std::vector<float> ReadAll(TMp3Stream& stream, std::size_t chunk) {
  std::vector<float> samples;
  std::vector<float> buffer(chunk);
  for (std::size_t got = stream.Read(buffer); got > 0; got = stream.Read(buffer)) {
    // Only the first got samples are new; the rest of the buffer still holds the previous read.
    samples.insert(samples.end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(got));
  }
  return samples;
}

TEST(Mp3StreamTest, PreBufferingDecodesOnlyTheStart) {
  const auto mp3 = ToneMp3(5.0);
  TMp3Stream stream(mp3, {44100, 2});
  stream.PreBuffer(0.25);
  // 0.25 s of stereo at 44100 Hz is 11025 frames, 22050 samples. The 0.5 s bound leaves room for
  // decoding in whole frames but rules out decoding all 5 s.
  EXPECT_GE(stream.Buffered(), std::size_t(0.25 * 44100) * 2);
  EXPECT_LT(stream.Buffered(), std::size_t(0.5 * 44100) * 2);
}

// Frames up to and including the last one that is not (nearly) silent.
std::size_t SoundingFrames(const std::vector<float>& samples, std::size_t channels) {
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > 0.01f; });
  // The distance from rend counts samples up to and including the last loud one. Adding channels −
  // 1 before dividing rounds up to whole frames, e.g. 7 stereo samples give (7 + 1) / 2 = 4
  // frames. With no loud sample the count is 0.
  return std::size_t(samples.rend() - last + std::ptrdiff_t(channels) - 1) / channels;
}

TEST(Mp3StreamTest, DeliversTheOutputsRateAndChannels) {
  const double seconds = 1.0;
  // Cases cover the same rate, up- and downsampling, stereo to mono, and stereo to six channels,
  // read in chunks that are not powers of two.
  const struct {
    int mp3Rate;
    TPcmFormat format;
    std::size_t chunk;
  } cases[] = {{44100, {44100, 2}, 2048}, {44100, {48000, 2}, 1000}, {48000, {44100, 2}, 4096},
               {32000, {44100, 1}, 777},  {44100, {22050, 1}, 500},  {44100, {44100, 6}, 6 * 300}};
  for (const auto& c : cases) {
    const auto mp3 = ToneMp3(seconds, c.mp3Rate);
    TMp3Stream stream(mp3, c.format);
    const auto samples = ReadAll(stream, c.chunk);
    const auto channels = std::size_t(c.format.channels);
    // The 0.2 percent tolerance below is about 88 frames at 44100 Hz.
    const double expectedFrames = seconds * c.format.sampleRate;
    EXPECT_EQ(samples.size() % channels, 0u) << c.mp3Rate << " Hz to " << c.format.sampleRate << " Hz x " << channels;
    // The whole tone, to within a couple of milliseconds (its faded edges sit near silence).
    EXPECT_NEAR(double(SoundingFrames(samples, channels)), expectedFrames, 0.002 * expectedFrames)
        << c.mp3Rate << " Hz to " << c.format.sampleRate << " Hz x " << channels;
  }
}

TEST(Mp3StreamTest, ReadsTheSameWhateverTheChunkSize) {
  const auto mp3 = ToneMp3(0.7);
  TMp3Stream reference(mp3, {44100, 2});
  const auto expected = ReadAll(reference, 1 << 20);
  // A chunk of 2 reads one stereo frame at a time; 4410 is 0.05 s.
  for (const std::size_t chunk : {2u, 512u, 4410u}) {
    TMp3Stream stream(mp3, {44100, 2});
    EXPECT_EQ(ReadAll(stream, chunk), expected) << "chunks of " << chunk;
  }
}

TEST(Mp3StreamTest, RewindStartsOverWithNothingLeftFromBefore) {
  const auto mp3 = ToneMp3(0.5);
  TMp3Stream reference(mp3, {48000, 2});
  const auto expected = ReadAll(reference, 4096);

  TMp3Stream stream(mp3, {48000, 2});
  std::vector<float> part(3000);
  // 3000 samples, 1500 frames, leaves decoded data buffered that Rewind must throw away.
  stream.Read(part);
  stream.Rewind();
  EXPECT_EQ(ReadAll(stream, 4096), expected);
}

TEST(Mp3StreamTest, RefusesImagesWithoutADecodableFrame) {
  const auto mp3 = ToneMp3(0.5);
  for (const std::size_t keep : {std::size_t{0}, std::size_t{4}, std::size_t{100}}) {
    EXPECT_THROW(TMp3Stream(std::span(mp3.data(), keep), TPcmFormat{44100, 2}), Exception) << keep << " bytes";
  }
}

}  // namespace
}  // namespace nt::audio
