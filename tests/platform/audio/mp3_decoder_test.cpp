/*
 * Tests the MP3 decoder against libmpg123 used directly on a file, and checks that the sample
 * count equals the encoded length. It also checks that Rewind restarts from the first frame and
 * that bytes without MPEG audio throw. Truncated, damaged or random images must either throw or
 * decode to whole stereo pairs and stop. DecodeAll drains NextFrame until it yields an empty
 * frame, which every test here treats as the end of the stream.
 */
#include <gtest/gtest.h>
#include <mpg123.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "test_tones.h"
#include "platform/audio/mp3_decoder.h"
#include "base/exception.h"
#include "support/temp_files.h"

namespace nt::audio {
namespace {

using test::ToneMp3;

std::vector<int16_t> DecodeAll(TMp3Decoder& decoder) {
  std::vector<int16_t> samples;
  // Frames are appended in order; the first empty one ends the loop.
  for (auto frame = decoder.NextFrame(); !frame.empty(); frame = decoder.NextFrame()) {
    samples.insert(samples.end(), frame.begin(), frame.end());
  }
  return samples;
}

// The reference: libmpg123 reading the file itself, set up like the decoder.
std::vector<int16_t> DecodeFileWithMpg123(const std::filesystem::path& path) {
  EXPECT_EQ(mpg123_init(), MPG123_OK);
  // The deleter frees the handle on every return path, including after a failed EXPECT.
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(mpg123_new(nullptr, nullptr), mpg123_delete);
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
  // All formats are cleared, then only signed 16-bit stereo is allowed at each supported rate.
  // This forces the reference into the same interleaved layout the decoder yields, so the two
  // vectors compare directly.
  mpg123_format_none(handle.get());
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i) mpg123_format(handle.get(), rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
  EXPECT_EQ(mpg123_open(handle.get(), path.c_str()), MPG123_OK);
  std::vector<int16_t> samples;
  std::vector<unsigned char> buffer(16384);
  for (;;) {
    size_t done = 0;
    const int status = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
    const auto* first = reinterpret_cast<const int16_t*>(buffer.data());
    samples.insert(samples.end(), first, first + done / sizeof(int16_t));
    // MPG123_NEW_FORMAT, reported when the format becomes known, keeps the loop reading. Any other
    // status, such as the end of the stream or an error, stops it, after the bytes that call
    // produced have been kept.
    if (status != MPG123_OK && status != MPG123_NEW_FORMAT) break;
  }
  return samples;
}

void WriteBytes(const std::filesystem::path& path, std::span<const std::byte> bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(Mp3DecoderTest, DecodingFromMemoryMatchesDecodingTheFile) {
  // Several rates check both that SampleRate reports the rate found in the stream and that
  // decoding matches mpg123 away from 44100 Hz.
  for (const int rate : {44100, 48000, 32000, 22050}) {
    const auto mp3 = ToneMp3(1.5, rate);
    test::TTempFile file(".mp3");
    WriteBytes(file.Path(), mp3);

    TMp3Decoder decoder(mp3);
    EXPECT_EQ(decoder.SampleRate(), rate);
    const auto fromMemory = DecodeAll(decoder);
    const auto fromFile = DecodeFileWithMpg123(file.Path());
    ASSERT_FALSE(fromFile.empty()) << rate << " Hz";
    EXPECT_EQ(fromMemory, fromFile) << rate << " Hz";
  }
}

TEST(Mp3DecoderTest, GivesBackExactlyTheEncodedLength) {
  // The encoder's info frame tells the decoder how much delay and padding to drop.
  for (const double seconds : {0.3, 1.0, 2.71}) {
    const auto mp3 = ToneMp3(seconds);
    TMp3Decoder decoder(mp3);
    // Two samples per frame at 44100 Hz; for 1.0 s that is 2 × 44100 = 88200 samples, with no
    // encoder delay or padding left in.
    EXPECT_EQ(DecodeAll(decoder).size(), 2 * std::size_t(seconds * 44100)) << seconds << " s";
  }
}

TEST(Mp3DecoderTest, RewindStartsAgainFromTheFirstFrame) {
  const auto mp3 = ToneMp3(1.0);
  TMp3Decoder fresh(mp3);
  const auto expected = DecodeAll(fresh);

  // 0 rewinds a fresh decoder, 3 rewinds mid-stream, and 1000 is far more frames than one second
  // holds, so rewinding after the end is covered too.
  for (const int framesFirst : {0, 3, 1000}) {
    TMp3Decoder decoder(mp3);
    for (int i = 0; i < framesFirst; ++i) decoder.NextFrame();
    decoder.Rewind();
    EXPECT_EQ(DecodeAll(decoder), expected) << "after " << framesFirst << " frames";
  }
}

TEST(Mp3DecoderTest, RefusesBytesWithoutMpegAudio) {
  const std::string text = "This is not an MP3 file, just some words.";
  // Empty, all zeros, plain text, and a bare three-byte ID3 marker with no tag after it.
  const std::vector<std::vector<std::byte>> images{
      {},
      std::vector<std::byte>(4096, std::byte{0}),
      std::vector<std::byte>(reinterpret_cast<const std::byte*>(text.data()),
                             reinterpret_cast<const std::byte*>(text.data() + text.size())),
      {std::byte{'I'}, std::byte{'D'}, std::byte{'3'}},
  };
  for (std::size_t i = 0; i < images.size(); ++i) {
    EXPECT_THROW(TMp3Decoder decoder(images[i]), Exception) << "image " << i;
  }
}

// Whatever the bytes, decoding ends, and what comes out is whole stereo pairs;
// returns the number of samples (0 when the decoder refused the bytes).
std::size_t ExpectDecodingEnds(std::span<const std::byte> image, const std::string& what) {
  // A throw of Exception counts as refusal and returns 0; any other exception type escapes and
  // fails the test.
  try {
    TMp3Decoder decoder(image);
    const auto samples = DecodeAll(decoder);
    EXPECT_EQ(samples.size() % 2, 0u) << what;
    return samples.size();
  } catch (const Exception&) {
    return 0;
  }
}

TEST(Mp3DecoderTest, DamagedOrRandomBytesNeverCrash) {
  const auto mp3 = ToneMp3(1.0);
  TMp3Decoder whole(mp3);
  const std::size_t fullLength = DecodeAll(whole).size();

  // Prefixes run from 1 byte to one short of the whole image; a cut image may decode fewer
  // samples, but never more than the complete one.
  for (const std::size_t keep : {std::size_t{1}, std::size_t{4}, std::size_t{100}, mp3.size() / 3, mp3.size() - 1}) {
    const std::string what = "first " + std::to_string(keep) + " bytes";
    EXPECT_LE(ExpectDecodingEnds(std::span(mp3).first(keep), what), fullLength) << what;
  }

  // A fixed seed gives the same damage on every run, so a failure can be reproduced.
  std::mt19937 random(1234);
  for (const std::size_t stride : {7u, 101u, 997u}) {
    auto damaged = mp3;
    // std::byte keeps only the low 8 bits of each 32-bit draw.
    for (std::size_t i = 0; i < damaged.size(); i += stride) damaged[i] = std::byte(random());
    ExpectDecodingEnds(damaged, "every " + std::to_string(stride) + "th byte changed");
  }

  // Pure noise with no valid image behind it must also be refused or end cleanly.
  for (const std::size_t size : {16u, 1000u, 65536u}) {
    std::vector<std::byte> noise(size);
    for (auto& b : noise) b = std::byte(random());
    ExpectDecodingEnds(noise, std::to_string(size) + " random bytes");
  }
}

}  // namespace
}  // namespace nt::audio
