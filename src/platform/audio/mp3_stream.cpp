/*
 * Moves decoder frames into the sample converter only as far as a read or a pre-buffer needs.
 * drained_ records that the last frame is in and the converter has been flushed, so its tail can
 * be read and no more decoding is tried. Rewind resets the decoder, the converter and drained_
 * together.
 */
#include "platform/audio/mp3_stream.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/exception.h"

namespace nt::audio {

TMp3Stream::TMp3Stream(std::span<const std::byte> image, TPcmFormat output)
    : decoder_(image), converter_(decoder_.SampleRate(), output) {
  // When the first frame is already empty, the stream drains at once, so drained_ here also means
  // there is no audio.
  if (!DecodeMore() || drained_) throw Exception("No decodable MPEG audio frame");
}

bool TMp3Stream::DecodeMore() {
  if (drained_) return false;
  const auto samples = decoder_.NextFrame();
  if (samples.empty()) {
    converter_.Flush();
    drained_ = true;
  } else {
    converter_.Put(samples);
  }
  return true;
}

void TMp3Stream::DecodeUntilAvailable(std::size_t samples) {
  while (converter_.Available() < samples && DecodeMore()) {
  }
}

void TMp3Stream::PreBuffer(double seconds) {
  const TPcmFormat& format = converter_.Output();
  // Converts seconds to interleaved values: 0.25 s at 48000 Hz in stereo is 12000 frames, or 24000
  // values.
  DecodeUntilAvailable(std::size_t(std::ceil(seconds * format.sampleRate)) * std::size_t(format.channels));
}

std::size_t TMp3Stream::Read(std::span<float> out) {
  DecodeUntilAvailable(out.size());
  return converter_.Get(out);
}

void TMp3Stream::Skip(double seconds) {
  const TPcmFormat& format = converter_.Output();
  std::array<float, 8192> discarded;
  // llround matches the rounding that TMp3SpanReader uses for its first frame. A Read of 0 at the
  // end of the stream stops the skip early.
  for (size_t left = size_t(std::llround(seconds * format.sampleRate)) * size_t(format.channels); left > 0;) {
    const size_t got = Read(std::span(discarded).first(std::min(left, discarded.size())));
    if (got == 0) break;
    left -= got;
  }
}

void TMp3Stream::Rewind() {
  decoder_.Rewind();
  converter_.Clear();
  drained_ = false;
}

}  // namespace nt::audio
