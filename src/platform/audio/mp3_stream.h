// One playable MP3 stream: decodes its image frame by frame, only as far as the
// output asks for, and delivers float samples in the output's format.
#pragma once

#include <cstddef>
#include <span>

#include "platform/audio/mp3_decoder.h"
#include "platform/audio/sample_converter.h"

namespace nt::audio {

class TMp3Stream {
 public:
  // The image must outlive the stream. Throws nt::Exception when not even the
  // first frame decodes (empty, truncated or not MP3 data).
  TMp3Stream(std::span<const std::byte> image, TPcmFormat output);

  // Decodes ahead until this much output is waiting (or the stream ends).
  void PreBuffer(double seconds);
  // Output samples decoded and waiting.
  std::size_t Buffered() const { return converter_.Available(); }
  // Fills the front of out; fewer samples than asked only at the end of the stream.
  std::size_t Read(std::span<float> out);
  void Rewind();
  // Passes over the next stretch of output, as if it had been played.
  void Skip(double seconds);

 private:
  // Moves one more frame into the converter; false once nothing is left.
  bool DecodeMore();
  void DecodeUntilAvailable(std::size_t samples);

  TMp3Decoder decoder_;
  TSampleConverter converter_;
  bool drained_ = false;
};

}  // namespace nt::audio
