/*
 * Decodes one time span of an MP3 image to interleaved 16-bit stereo at kOfflineSampleRate.
 * TMp3SpanReader skips to the span's start and then hands out no more than the span's sample
 * count, with zeros past the end of the music. DecodeMp3Span calls Read repeatedly until its
 * buffer is full.
 */
#include "platform/audio/offline_decode.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/mp3_stream.h"
#include "base/exception.h"

namespace nt::audio {
namespace {

constexpr TPcmFormat kOfflineFormat{kOfflineSampleRate, 2};

// Scales by 32768 and rounds; 1.0 would give 32768, so it is clamped to 32767, while -1.0 gives
// -32768.
int16_t ToInt16(float sample) { return int16_t(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L)); }

}  // namespace

TMp3SpanReader::TMp3SpanReader(std::span<const std::byte> image, double fromSeconds, double toSeconds) {
  // Written as a negation so that NaN bounds fail the check and throw too.
  if (!(fromSeconds >= 0.0 && toSeconds >= fromSeconds && std::isfinite(toSeconds))) {
    throw Exception(Format("Invalid soundtrack span [%g, %g)", fromSeconds, toSeconds));
  }
  // Each end is rounded to a frame on its own, so spans that meet at one time agree on the
  // boundary frame.
  const auto firstFrame = std::size_t(std::llround(fromSeconds * kOfflineSampleRate));
  const auto endFrame = std::size_t(std::llround(toSeconds * kOfflineSampleRate));
  const std::size_t channels = kOfflineFormat.channels;
  total_ = (endFrame - firstFrame) * channels;
  stream_ = std::make_unique<TMp3Stream>(image, kOfflineFormat);
  // Skip rounds fromSeconds times the rate the same way, so it passes over exactly firstFrame
  // frames.
  stream_->Skip(fromSeconds);
}

TMp3SpanReader::~TMp3SpanReader() = default;

std::size_t TMp3SpanReader::Read(std::span<int16_t> out) {
  std::array<float, 8192> decoded;
  // Capped by the 8192-value buffer and by what is left of the span, so once the span is done the
  // result is 0.
  const std::size_t want = std::min({out.size(), decoded.size(), total_ - delivered_});
  // Past the end of the music the zeros stay.
  std::fill_n(decoded.begin(), want, 0.0f);
  stream_->Read(std::span(decoded).first(want));
  std::transform(decoded.begin(), decoded.begin() + std::ptrdiff_t(want), out.begin(), ToInt16);
  delivered_ += want;
  return want;
}

std::vector<int16_t> DecodeMp3Span(std::span<const std::byte> image, double fromSeconds, double toSeconds) {
  TMp3SpanReader reader(image, fromSeconds, toSeconds);
  std::vector<int16_t> samples(reader.Samples());
  // One Read fills at most 8192 values, so this loops until the buffer is full.
  for (std::size_t at = 0; at < samples.size();) at += reader.Read(std::span(samples).subspan(at));
  return samples;
}

}  // namespace nt::audio
