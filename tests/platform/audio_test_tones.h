// Small MP3 images made on the spot for the audio tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace nt::audio::test {

// Interleaved 16-bit stereo: a sine on each side, with a short fade in and out.
std::vector<int16_t> StereoTone(double seconds, int sampleRate, double leftHz, double rightHz);

// The tone above as an MP3 image.
std::vector<std::byte> ToneMp3(double seconds, int sampleRate = 44100, double leftHz = 440.0, double rightHz = 660.0);

// Floats as the mixer produces them, from 16-bit samples.
std::vector<float> ToFloat(std::span<const int16_t> samples);

// A file name in the system's temporary folder, unique per test; removed on destruction.
class TTempFile {
 public:
  explicit TTempFile(const std::string& suffix);
  ~TTempFile();
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::byte> ReadFile(const std::filesystem::path& path);

// Sets an environment variable for the life of the object, then restores it.
class TScopedEnv {
 public:
  TScopedEnv(const char* name, const char* value);
  ~TScopedEnv();
  TScopedEnv(const TScopedEnv&) = delete;
  TScopedEnv& operator=(const TScopedEnv&) = delete;

 private:
  std::string name_;
  bool hadValue_;
  std::string oldValue_;
};

}  // namespace nt::audio::test
