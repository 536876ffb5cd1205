// The soundtrack decoded ahead of time, for writing it beside captured frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nt::audio {

inline constexpr int kOfflineSampleRate = 44100;

// Interleaved 16-bit stereo at 44.1 kHz for the seconds [fromSeconds, toSeconds) of
// the MP3 image: frames round(from x 44100) up to round(to x 44100), silent past the
// end of the music. Decodes exactly as playback does. Throws nt::Exception when the
// image holds no playable MP3 audio or the span is reversed, endless or starts before 0.
std::vector<int16_t> DecodeMp3Span(std::span<const std::byte> image, double fromSeconds, double toSeconds);

}  // namespace nt::audio
