// Converts decoded 16-bit stereo at the stream's rate into float samples at the
// rate and channel count of the output (SDL's audio stream: resampling included).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct _SDL_AudioStream;

namespace nt::audio {

// Interleaved 32-bit float samples at this rate and channel count.
struct TPcmFormat {
  int sampleRate = 44100;
  int channels = 2;
};

class TSampleConverter {
 public:
  // Throws nt::Exception when SDL cannot convert between the two formats.
  TSampleConverter(int stereoInputRate, TPcmFormat output);
  ~TSampleConverter();
  TSampleConverter(const TSampleConverter&) = delete;
  TSampleConverter& operator=(const TSampleConverter&) = delete;

  const TPcmFormat& Output() const { return output_; }

  void Put(std::span<const int16_t> stereoSamples);
  // No more input: whatever the resampler holds back becomes available.
  void Flush();
  // Drops everything put so far.
  void Clear();
  // Output samples ready to be taken.
  std::size_t Available() const;
  // Takes whole output frames; returns the number of samples written.
  std::size_t Get(std::span<float> out);

 private:
  _SDL_AudioStream* stream_;
  TPcmFormat output_;
  // Put after the end when resampling (see Flush); made here, not on the audio thread.
  std::vector<int16_t> tailSilence_;
};

}  // namespace nt::audio
