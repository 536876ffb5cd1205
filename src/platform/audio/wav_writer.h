// WAV files of 16-bit PCM, 44.1 kHz stereo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace nt::audio {

class TMp3SpanReader;

// Writes the interleaved stereo samples as a canonical 44-byte-header WAV file.
// Throws nt::Exception when the file cannot be written or the data is too long for WAV.
void WriteWav(const std::filesystem::path& path, std::span<const int16_t> stereoSamples);
// The same for a stretch of soundtrack, decoded as it is written.
void WriteWav(const std::filesystem::path& path, TMp3SpanReader& samples);

}  // namespace nt::audio
