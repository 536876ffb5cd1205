#include "platform/audio/offline_decode.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/mp3_stream.h"
#include "render/exception.h"

namespace nt::audio {
namespace {

constexpr TPcmFormat kOfflineFormat{kOfflineSampleRate, 2};

int16_t ToInt16(float sample) { return int16_t(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L)); }

}  // namespace

std::vector<int16_t> DecodeMp3Span(std::span<const std::byte> image, double fromSeconds, double toSeconds) {
  if (!(fromSeconds >= 0.0 && toSeconds >= fromSeconds && std::isfinite(toSeconds))) {
    throw Exception(Format("Invalid soundtrack span [%g, %g)", fromSeconds, toSeconds));
  }
  const auto firstFrame = std::size_t(std::llround(fromSeconds * kOfflineSampleRate));
  const auto endFrame = std::size_t(std::llround(toSeconds * kOfflineSampleRate));
  const std::size_t channels = kOfflineFormat.channels;
  TMp3Stream stream(image, kOfflineFormat);

  std::array<float, 8192> skipped;
  for (std::size_t toSkip = firstFrame * channels; toSkip > 0;) {
    const std::size_t got = stream.Read(std::span(skipped).first(std::min(toSkip, skipped.size())));
    if (got == 0) break;
    toSkip -= got;
  }

  // Past the end of the music the zeros stay.
  std::vector<float> decoded((endFrame - firstFrame) * channels, 0.0f);
  stream.Read(decoded);
  std::vector<int16_t> samples(decoded.size());
  std::transform(decoded.begin(), decoded.end(), samples.begin(), ToInt16);
  return samples;
}

}  // namespace nt::audio
