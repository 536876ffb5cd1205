// The soundtrack decoded ahead of time, for writing it beside captured frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace nt::audio {

class TMp3Stream;

inline constexpr int kOfflineSampleRate = 44100;

// Interleaved 16-bit stereo at 44.1 kHz for the seconds [fromSeconds, toSeconds) of
// the MP3 image, handed out piece by piece so that a long span costs no more memory
// than a short one: frames round(from x 44100) up to round(to x 44100), silent past
// the end of the music. Decodes exactly as playback does.
class TMp3SpanReader {
 public:
  // The image must outlive the reader. Throws nt::Exception when it holds no
  // playable MP3 audio or the span is reversed, endless or starts before 0.
  TMp3SpanReader(std::span<const std::byte> image, double fromSeconds, double toSeconds);
  ~TMp3SpanReader();
  TMp3SpanReader(const TMp3SpanReader&) = delete;
  TMp3SpanReader& operator=(const TMp3SpanReader&) = delete;

  // Samples of the whole span (two per stereo frame).
  std::size_t Samples() const { return total_; }
  // Fills the front of out with the next samples; 0 once the span is done.
  std::size_t Read(std::span<int16_t> out);

 private:
  std::unique_ptr<TMp3Stream> stream_;
  std::size_t total_ = 0;
  std::size_t delivered_ = 0;
};

// The whole span at once.
std::vector<int16_t> DecodeMp3Span(std::span<const std::byte> image, double fromSeconds, double toSeconds);

}  // namespace nt::audio
