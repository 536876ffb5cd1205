/*
 * Writes 16-bit stereo PCM at kOfflineSampleRate as a WAV file: a fixed 44-byte header sized up
 * front, then samples pulled in chunks of at most 8192 from a callback. The samples come from a
 * span in memory or from a TMp3SpanReader that decodes as it goes. The file appears under its own
 * name only once every promised sample has been written.
 */
#include "platform/audio/wav_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/audio/offline_decode.h"
#include "base/exception.h"
#include "base/little_endian.h"

namespace nt::audio {
namespace {

constexpr uint32_t kChannels = 2;
constexpr uint32_t kBytesPerSample = 2;
constexpr uint32_t kHeaderBytes = 44;

std::array<uint8_t, kHeaderBytes> Header(uint32_t dataBytes) {
  std::array<uint8_t, kHeaderBytes> header{};
  std::memcpy(&header[0], "RIFF", 4);
  // The RIFF size counts everything after its first 8 bytes: 36 more header bytes plus the data.
  StoreU32(header, 4, kHeaderBytes - 8 + dataBytes);
  std::memcpy(&header[8], "WAVE", 4);
  std::memcpy(&header[12], "fmt ", 4);
  StoreU32(header, 16, 16);  // size of the PCM format block
  StoreU16(header, 20, 1);   // PCM
  StoreU16(header, 22, kChannels);
  StoreU32(header, 24, kOfflineSampleRate);
  // Byte rate: 44100 × 2 channels × 2 bytes = 176400 per second; the block align below is 4 bytes
  // per frame.
  StoreU32(header, 28, kOfflineSampleRate * kChannels * kBytesPerSample);
  StoreU16(header, 32, kChannels * kBytesPerSample);
  StoreU16(header, 34, 8 * kBytesPerSample);
  std::memcpy(&header[36], "data", 4);
  StoreU32(header, 40, dataBytes);
  return header;
}

// Writes `total` samples, taken piece by piece from `next`, under a temporary
// name that becomes the file's once it is complete, so no half file is left.
void WriteSamples(const std::filesystem::path& path, size_t total,
                  const std::function<size_t(std::span<int16_t>)>& next) {
  if (total % kChannels != 0) throw Exception("Stereo samples come in pairs");
  // The data size must fit the 32-bit fields together with the header, and this is checked before
  // anything is written, so the uint32_t cast below cannot wrap.
  if (total * kBytesPerSample > std::numeric_limits<uint32_t>::max() - kHeaderBytes) {
    throw Exception(Format("Too much audio for a WAV file (%s)", path.string().c_str()));
  }
  std::filesystem::path partial = path;
  partial += ".partial";
  std::ofstream file(partial, std::ios::binary);
  size_t written = 0;
  try {
    const auto header = Header(uint32_t(total * kBytesPerSample));
    file.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    std::array<int16_t, 8192> samples;
    std::array<uint8_t, 8192 * kBytesPerSample> bytes;
    while (written < total && file) {
      // Asks for no more than is still owed, so a source can never push written past total.
      const size_t n = next(std::span(samples).first(std::min(samples.size(), total - written)));
      if (n == 0) break;
      // Little-endian whatever the host's order.
      for (size_t i = 0; i < n; ++i) StoreU16(bytes, i * kBytesPerSample, uint16_t(samples[i]));
      file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(n * kBytesPerSample));
      written += n;
    }
    file.close();
  } catch (...) {
    // Closes before removing the partial file, then rethrows whatever the header or the source
    // threw.
    file.close();
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
  std::error_code error;
  // A source that ran dry would leave a header promising more than follows.
  if (file && written == total) std::filesystem::rename(partial, path, error);
  // One test covers a failed write, a source that ran dry and a failed rename: each one removes
  // the partial file and reports the same error.
  if (!file || written != total || error) {
    std::filesystem::remove(partial, error);
    throw Exception(Format("Unable to write %s", path.string().c_str()));
  }
}

}  // namespace

void WriteWav(const std::filesystem::path& path, std::span<const int16_t> stereoSamples) {
  size_t at = 0;
  WriteSamples(path, stereoSamples.size(), [&](std::span<int16_t> out) {
    // Copies on from where the last call stopped and returns 0 once the span is used up, which
    // ends the writing loop.
    const size_t n = std::min(out.size(), stereoSamples.size() - at);
    std::copy_n(stereoSamples.begin() + std::ptrdiff_t(at), n, out.begin());
    at += n;
    return n;
  });
}

void WriteWav(const std::filesystem::path& path, TMp3SpanReader& samples) {
  WriteSamples(path, samples.Samples(), [&](std::span<int16_t> out) { return samples.Read(out); });
}

}  // namespace nt::audio
