// End to end: SDL's disk driver writes what the device is given to a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "test_tones.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/offline_decode.h"
#include "support/scoped_env.h"
#include "support/temp_files.h"

namespace nt::audio {
namespace {

std::size_t FirstNonZero(std::span<const float> samples) {
  return std::size_t(std::find_if(samples.begin(), samples.end(), [](float s) { return s != 0.0f; }) - samples.begin());
}

TEST(AudioDiskOutputTest, TheDeviceGetsExactlyTheDecodedSoundtrack) {
  test::TTempFile output(".raw");
  test::TScopedEnv driver("SDL_AUDIODRIVER", "disk");
  test::TScopedEnv file("SDL_DISKAUDIOFILE", output.Path().c_str());
  test::TScopedEnv pace("SDL_DISKAUDIODELAY", "1");  // milliseconds per buffer: much faster than real time

  const auto mp3 = test::ToneMp3(1.0);
  const auto expected = test::ToFloat(DecodeMp3Span(mp3, 0.0, 1.0));

  // The show's order: output started first, the stream played later.
  ASSERT_TRUE(LoadAudioBackend());
  ASSERT_TRUE(Init(-1, 44100, 0, nullptr));
  ASSERT_TRUE(Start());
  const uint32_t handle = StreamCreateFile(true, mp3.data(), 0, mp3.size(), 0);
  ASSERT_NE(handle, 0u);
  ASSERT_TRUE(StreamPreBuf(handle));
  ASSERT_TRUE(StreamPlay(handle, true, 0));

  // Wait (boundedly) until the file holds the tone and the silence after it.
  const std::size_t wantedBytes = (expected.size() + 44100 * 2) * sizeof(float);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::error_code ignored;
  while (std::filesystem::file_size(output.Path(), ignored) < wantedBytes &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Shutdown();

  const auto written = test::ReadFileAs<float>(output.Path());
  ASSERT_GE(written.size() * sizeof(float), wantedBytes);
  // Before the stream played the device got silence; then the soundtrack, sample for sample.
  const std::size_t soundStarts = FirstNonZero(written);
  const std::size_t toneStarts = FirstNonZero(expected);
  ASSERT_GE(soundStarts, toneStarts);
  const std::size_t offset = soundStarts - toneStarts;
  ASSERT_LE(offset + expected.size(), written.size());
  const std::vector<float> played(written.begin() + std::ptrdiff_t(offset),
                                  written.begin() + std::ptrdiff_t(offset + expected.size()));
  EXPECT_EQ(played, expected);
  const auto after = std::span(written).subspan(offset + expected.size());
  EXPECT_EQ(FirstNonZero(after), after.size()) << "silence once the soundtrack is over";
}

}  // namespace
}  // namespace nt::audio
