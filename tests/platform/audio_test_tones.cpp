/*
 * Supplies the audio tests' helpers in nt::audio::test: a faded stereo tone, its MP3 image and its
 * float form. It also provides a temp file path named after the running test, a whole-file reader,
 * and an environment setter that restores the prior value. TTempFile must be built while a gtest
 * test runs, because its name comes from the current test info.
 */
#include "audio_test_tones.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>

#include "platform/audio/mp3_encoder.h"

namespace nt::audio::test {

std::vector<int16_t> StereoTone(double seconds, int sampleRate, double leftHz, double rightHz) {
  const auto frames = std::size_t(seconds * sampleRate);
  const double fade = 0.01 * sampleRate;
  std::vector<int16_t> samples(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // Same 10 ms linear fade at both ends as in the other tone helper.
    const double edge = std::min({1.0, double(i) / fade, double(frames - i) / fade});
    const double t = double(i) / sampleRate;
    samples[2 * i] = int16_t(std::lrint(12000.0 * edge * std::sin(2.0 * std::numbers::pi * leftHz * t)));
    samples[2 * i + 1] = int16_t(std::lrint(12000.0 * edge * std::sin(2.0 * std::numbers::pi * rightHz * t)));
  }
  return samples;
}

std::vector<std::byte> ToneMp3(double seconds, int sampleRate, double leftHz, double rightHz) {
  return EncodeMp3(StereoTone(seconds, sampleRate, leftHz, rightHz), {sampleRate, 128, 5});
}

std::vector<float> ToFloat(std::span<const int16_t> samples) {
  std::vector<float> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](int16_t s) { return float(s) / 32768.0f; });
  return out;
}

TTempFile::TTempFile(const std::string& suffix) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite, test name and process id make the name distinct per test and per process; the file
  // itself is not created here.
  path_ = std::filesystem::temp_directory_path() /
          ("nt_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" + std::to_string(getpid()) + suffix);
}

TTempFile::~TTempFile() {
  // The error_code overload keeps a file that was never written, or is already gone, from throwing
  // out of a destructor.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

std::vector<std::byte> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses avoid the most vexing parse; reading runs to end of file, and a file
  // that failed to open gives an empty result.
  const std::vector<char> raw((std::istreambuf_iterator<char>(file)), {});
  const auto* first = reinterpret_cast<const std::byte*>(raw.data());
  return {first, first + raw.size()};
}

TScopedEnv::TScopedEnv(const char* name, const char* value) : name_(name) {
  // The old value is copied into oldValue_ before setenv runs, since setenv may change the
  // environment that pointer refers to.
  const char* old = std::getenv(name);
  hadValue_ = old != nullptr;
  if (old) oldValue_ = old;
  // The third argument 1 overwrites any existing value.
  setenv(name, value, 1);
}

TScopedEnv::~TScopedEnv() {
  // Restores the prior state exactly: the old value is set again, or a variable that did not exist
  // is removed.
  if (hadValue_) {
    setenv(name_.c_str(), oldValue_.c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

}  // namespace nt::audio::test
