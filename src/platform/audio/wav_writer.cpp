#include "platform/audio/wav_writer.h"

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <limits>

#include "platform/audio/offline_decode.h"
#include "render/exception.h"
#include "resources/little_endian.h"

namespace nt::audio {
namespace {

// The samples go to the file as they lie in memory, which is the file's own order.
static_assert(std::endian::native == std::endian::little);

constexpr uint32_t kChannels = 2;
constexpr uint32_t kBytesPerSample = 2;
constexpr uint32_t kHeaderBytes = 44;

std::array<uint8_t, kHeaderBytes> Header(uint32_t dataBytes) {
  std::array<uint8_t, kHeaderBytes> header{};
  std::memcpy(&header[0], "RIFF", 4);
  StoreU32(header, 4, kHeaderBytes - 8 + dataBytes);
  std::memcpy(&header[8], "WAVE", 4);
  std::memcpy(&header[12], "fmt ", 4);
  StoreU32(header, 16, 16);  // size of the PCM format block
  StoreU16(header, 20, 1);   // PCM
  StoreU16(header, 22, kChannels);
  StoreU32(header, 24, kOfflineSampleRate);
  StoreU32(header, 28, kOfflineSampleRate * kChannels * kBytesPerSample);
  StoreU16(header, 32, kChannels * kBytesPerSample);
  StoreU16(header, 34, 8 * kBytesPerSample);
  std::memcpy(&header[36], "data", 4);
  StoreU32(header, 40, dataBytes);
  return header;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, std::span<const int16_t> stereoSamples) {
  if (stereoSamples.size() % kChannels != 0) throw Exception("Stereo samples come in pairs");
  if (stereoSamples.size_bytes() > std::numeric_limits<uint32_t>::max() - kHeaderBytes) {
    throw Exception(Format("Too much audio for a WAV file (%s)", path.string().c_str()));
  }
  const auto header = Header(uint32_t(stereoSamples.size_bytes()));

  // Written aside and renamed when complete, so no half file is ever left.
  std::filesystem::path partial = path;
  partial += ".partial";
  std::ofstream file(partial, std::ios::binary);
  file.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
  file.write(reinterpret_cast<const char*>(stereoSamples.data()), std::streamsize(stereoSamples.size_bytes()));
  file.close();
  std::error_code error;
  if (file) std::filesystem::rename(partial, path, error);
  if (!file || error) {
    std::filesystem::remove(partial, error);
    throw Exception(Format("Unable to write %s", path.string().c_str()));
  }
}

}  // namespace nt::audio
