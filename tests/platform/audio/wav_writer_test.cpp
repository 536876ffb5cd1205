/*
 * Tests WriteWav by reading the file back, checking the 44-byte header field by field and that the
 * samples follow it unchanged. It also checks that spans from DecodeMp3Span are written with the
 * matching data size, and that odd sample counts and unwritable paths throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "test_tones.h"
#include "platform/audio/offline_decode.h"
#include "platform/audio/wav_writer.h"
#include "base/exception.h"
#include "support/temp_files.h"

namespace nt::audio {
namespace {

uint32_t U32At(const std::vector<std::byte>& bytes, std::size_t at) {
  uint32_t value = 0;
  // Little-endian: the byte at at + 3 is shifted in first and ends up highest, e.g. bytes 10 00 00
  // 00 give 16.
  for (int i = 3; i >= 0; --i) value = (value << 8) | uint32_t(bytes.at(at + std::size_t(i)));
  return value;
}
uint16_t U16At(const std::vector<std::byte>& bytes, std::size_t at) {
  // bytes.at throws when the file is too short, so a truncated header fails the test rather than
  // reading past the end.
  return uint16_t(uint32_t(bytes.at(at)) | uint32_t(bytes.at(at + 1)) << 8);
}
std::string TagAt(const std::vector<std::byte>& bytes, std::size_t at) {
  // Four raw bytes as a string, compared with the chunk ids.
  return {reinterpret_cast<const char*>(bytes.data()) + at, 4};
}

TEST(WavWriterTest, WritesA44kStereo16BitFileHoldingTheSamples) {
  // Includes 32767 and -32768 to check that signed extremes survive; 8 samples are 4 frames.
  const std::vector<int16_t> samples{0, 1, -1, 32767, -32768, 1234, -4321, 0};
  test::TTempFile file(".wav");
  WriteWav(file.Path(), samples);
  const auto bytes = test::ReadFileAs<std::byte>(file.Path());

  // 44 header bytes plus 2 per sample: 44 + 16 = 60.
  ASSERT_EQ(bytes.size(), 44 + 2 * samples.size());
  EXPECT_EQ(TagAt(bytes, 0), "RIFF");
  // The RIFF size leaves out the 8 bytes of the tag and of this field.
  EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(TagAt(bytes, 8), "WAVE");
  EXPECT_EQ(TagAt(bytes, 12), "fmt ");
  EXPECT_EQ(U32At(bytes, 16), 16u);
  EXPECT_EQ(U16At(bytes, 20), 1u);       // PCM
  EXPECT_EQ(U16At(bytes, 22), 2u);       // channels
  EXPECT_EQ(U32At(bytes, 24), 44100u);   // frames per second
  // 44100 frames × 4 bytes per frame = 176400.
  EXPECT_EQ(U32At(bytes, 28), 176400u);  // bytes per second
  EXPECT_EQ(U16At(bytes, 32), 4u);       // bytes per frame
  EXPECT_EQ(U16At(bytes, 34), 16u);      // bits per sample
  EXPECT_EQ(TagAt(bytes, 36), "data");
  EXPECT_EQ(U32At(bytes, 40), 2 * samples.size());
  // Casting back to int16_t turns 0x8000 into -32768.
  for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_EQ(int16_t(U16At(bytes, 44 + 2 * i)), samples[i]) << i;
}

TEST(WavWriterTest, ACapturedSpanHoldsExactlyThatMuchSoundtrack) {
  const auto mp3 = test::ToneMp3(1.0);
  // 0.9 to 1.6 runs past the 1 s tone, and 2.0 to 2.0 is empty and wholly past it.
  const std::pair<double, double> spans[] = {{0.0, 1.0}, {0.5, 0.75}, {0.9, 1.6}, {2.0, 2.0}};
  for (const auto& [from, to] : spans) {
    const auto samples = DecodeMp3Span(mp3, from, to);
    test::TTempFile file(".wav");
    WriteWav(file.Path(), samples);
    const auto bytes = test::ReadFileAs<std::byte>(file.Path());
    // For 0.5 to 0.75: 33075 − 22050 = 11025 frames, so 44100 data bytes.
    const auto frames = std::size_t(std::llround(to * 44100) - std::llround(from * 44100));
    EXPECT_EQ(U32At(bytes, 40), 4 * frames) << from << " to " << to;
    EXPECT_EQ(bytes.size(), 44 + 4 * frames) << from << " to " << to;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      ASSERT_EQ(int16_t(U16At(bytes, 44 + 2 * i)), samples[i]) << from << " to " << to << ", sample " << i;
    }
  }
}

TEST(WavWriterTest, RefusesHalfFramesAndUnwritablePaths) {
  test::TTempFile file(".wav");
  EXPECT_THROW(WriteWav(file.Path(), std::vector<int16_t>{1, 2, 3}), Exception);
  // A path through folders that do not exist under the temp file.
  EXPECT_THROW(WriteWav(file.Path() / "no" / "such" / "folder.wav", std::vector<int16_t>{1, 2}), Exception);
}

}  // namespace
}  // namespace nt::audio
