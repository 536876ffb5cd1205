/*
 * Tests the audio backend through the calls the show makes: Init opens an output, StreamCreateFile
 * makes a stream from MP3 bytes in memory, and StreamPreBuf and StreamPlay act on its handle. A
 * refused request returns false or handle 0 and writes one line to the debugger sink, which the
 * fixture collects for counting. Shutdown ends all handles. SDL's dummy driver is forced through
 * the environment, so the tests run without sound hardware.
 */
#include "platform/audio/audio_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_tones.h"
#include "platform/debugger_output.h"
#include "support/scoped_env.h"

namespace nt::audio {
namespace {

using test::ToneMp3;

class AudioBackendTest : public ::testing::Test {
 protected:
  // SDL's dummy output plays into nothing, on any machine.
  test::TScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};

  // Loading must succeed before any other call. The sink appends every line to lines_, so tests
  // can count messages.
  void SetUp() override {
    ASSERT_TRUE(LoadAudioBackend());
    platform::SetDebuggerSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  // Shutting down after each test lets the next Init open the output, which a second Init refuses
  // while it is open. Resetting the sink stops lines going into a destroyed fixture.
  void TearDown() override {
    Shutdown();
    platform::SetDebuggerSink({});
  }

  // Uses memory mode (first argument true), with the length being what remains after the offset,
  // and flags zero.
  uint32_t Create(std::span<const std::byte> bytes, uint64_t offset = 0) {
    return StreamCreateFile(true, bytes.data(), offset, bytes.size() - offset, 0);
  }

  std::vector<std::string> lines_;
  const std::vector<std::byte> mp3_ = ToneMp3(1.0);
};

TEST_F(AudioBackendTest, TheShowsCallsPlayTheSoundtrack) {
  EXPECT_TRUE(Init(-1, 44100, 0, nullptr));
  EXPECT_TRUE(Start());
  const uint32_t handle = Create(mp3_);
  EXPECT_NE(handle, 0u);
  EXPECT_TRUE(StreamPreBuf(handle));
  EXPECT_TRUE(StreamPlay(handle, true, 0));
  EXPECT_TRUE(StreamPreBuf(handle)) << "pre-buffering a playing stream is harmless";
  EXPECT_TRUE(StreamPlay(handle, true, 0)) << "and so is playing it again";
  EXPECT_TRUE(lines_.empty());
}

TEST_F(AudioBackendTest, EachStreamGetsItsOwnHandleAndTheOffsetIsHonoured) {
  ASSERT_TRUE(Init(-1, 44100, 0, nullptr));
  // 333 filler bytes come before the MP3, so the second stream decodes only if offset 333 is
  // applied. Cutting the stream 50 bytes into the MP3 must fail, which proves the length is used.
  std::vector<std::byte> padded(333, std::byte{0x55});
  padded.insert(padded.end(), mp3_.begin(), mp3_.end());
  const uint32_t first = Create(mp3_);
  const uint32_t second = Create(padded, 333);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(Create(std::span(padded).first(333 + 50), 333), 0u) << "the length is honoured too";
}

TEST_F(AudioBackendTest, AnUnplayableSoundtrackGivesHandleZeroAndOneLine) {
  ASSERT_TRUE(Init(-1, 44100, 0, nullptr));
  const std::string text = "not music";
  // Each bad input (zero length, null data, the first 60 bytes, plain text) yields handle 0 with
  // exactly one line. Later calls on handle 0 add no line.
  const struct {
    const char* what;
    const void* data;
    uint64_t length;
  } cases[] = {
      {"empty", mp3_.data(), 0},
      {"no memory", nullptr, 100},
      {"truncated", mp3_.data(), 60},
      {"not MP3", text.data(), text.size()},
  };
  for (const auto& c : cases) {
    lines_.clear();
    EXPECT_EQ(StreamCreateFile(true, c.data, 0, c.length, 0), 0u) << c.what;
    EXPECT_EQ(lines_.size(), 1u) << c.what;
    EXPECT_FALSE(StreamPreBuf(0)) << c.what;
    EXPECT_FALSE(StreamPlay(0, true, 0)) << c.what;
    EXPECT_EQ(lines_.size(), 1u) << c.what << ": handle 0 does nothing, quietly";
  }
}

TEST_F(AudioBackendTest, RequestsBeyondTheShowsAreRefused) {
  // Non-zero flags, device 1000 and device -5 are each refused with one line. Device -1 is
  // accepted.
  EXPECT_FALSE(Init(-1, 44100, 0x10, nullptr)) << "no output flags are defined";
  EXPECT_FALSE(Init(1000, 44100, 0, nullptr)) << "there is no device 1000";
  EXPECT_FALSE(Init(-5, 44100, 0, nullptr));
  EXPECT_EQ(lines_.size(), 3u);
  ASSERT_TRUE(Init(-1, 44100, 0, nullptr));
  EXPECT_FALSE(Init(-1, 44100, 0, nullptr)) << "the output is open already";

  // File-name mode (first argument false) is refused, and so are non-zero stream or play flags.
  EXPECT_EQ(StreamCreateFile(false, "song.mp3", 0, 0, 0), 0u) << "streams play from memory";
  EXPECT_EQ(StreamCreateFile(true, mp3_.data(), 0, mp3_.size(), 0x20000), 0u) << "no stream flags are defined";
  const uint32_t handle = Create(mp3_);
  EXPECT_FALSE(StreamPlay(handle, true, 4)) << "no play flags are defined";
  // handle + 1 was never issued, so both calls on it fail.
  EXPECT_FALSE(StreamPreBuf(handle + 1));
  EXPECT_FALSE(StreamPlay(handle + 1, true, 0));
}

TEST_F(AudioBackendTest, HandlesDoNotOutliveShutdown) {
  ASSERT_TRUE(Init(-1, 44100, 0, nullptr));
  const uint32_t before = Create(mp3_);
  ASSERT_NE(before, 0u);
  // After Shutdown, Start fails. After a new Init, the old handle is refused and the new one
  // differs from it.
  Shutdown();
  EXPECT_FALSE(Start());
  ASSERT_TRUE(Init(-1, 44100, 0, nullptr));
  EXPECT_FALSE(StreamPreBuf(before));
  EXPECT_FALSE(StreamPlay(before, true, 0));
  const uint32_t after = Create(mp3_);
  EXPECT_NE(after, 0u);
  EXPECT_NE(after, before);
}

TEST_F(AudioBackendTest, WithoutAnOutputTheShowRunsSilent) {
  // This override replaces the dummy driver for this test only. Init then fails with one line
  // mentioning silence, and every later call fails without adding a line.
  test::TScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  EXPECT_FALSE(Init(-1, 44100, 0, nullptr));
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("silent"), std::string::npos) << lines_[0];
  EXPECT_FALSE(Start());
  EXPECT_EQ(Create(mp3_), 0u);
  EXPECT_FALSE(StreamPreBuf(0));
  EXPECT_FALSE(StreamPlay(0, true, 0));
  EXPECT_EQ(lines_.size(), 1u) << "one line says it all";
}

}  // namespace
}  // namespace nt::audio
