#include "platform/audio/wav_writer.h"

#include <fstream>
#include <limits>
#include <vector>

#include "platform/audio/offline_decode.h"
#include "render/exception.h"

namespace nt::audio {
namespace {

constexpr uint32_t kChannels = 2;
constexpr uint32_t kBytesPerSample = 2;
constexpr uint32_t kHeaderBytes = 44;

class TLittleEndianWriter {
 public:
  explicit TLittleEndianWriter(std::size_t capacity) { bytes_.reserve(capacity); }
  void Tag(const char (&fourCC)[5]) { bytes_.insert(bytes_.end(), fourCC, fourCC + 4); }
  void U16(uint32_t value) { Put(value, 2); }
  void U32(uint32_t value) { Put(value, 4); }
  const std::vector<char>& Bytes() const { return bytes_; }

 private:
  void Put(uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bytes_.push_back(char((value >> (8 * i)) & 0xFF));
  }
  std::vector<char> bytes_;
};

}  // namespace

void WriteWav(const std::filesystem::path& path, std::span<const int16_t> stereoSamples) {
  if (stereoSamples.size() % kChannels != 0) throw Exception("Stereo samples come in pairs");
  if (stereoSamples.size_bytes() > std::numeric_limits<uint32_t>::max() - kHeaderBytes) {
    throw Exception(Format("Too much audio for a WAV file (%s)", path.string().c_str()));
  }
  const auto dataBytes = uint32_t(stereoSamples.size_bytes());

  TLittleEndianWriter out(kHeaderBytes + dataBytes);
  out.Tag("RIFF");
  out.U32(kHeaderBytes - 8 + dataBytes);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);  // size of the PCM format block
  out.U16(1);   // PCM
  out.U16(kChannels);
  out.U32(kOfflineSampleRate);
  out.U32(kOfflineSampleRate * kChannels * kBytesPerSample);
  out.U16(kChannels * kBytesPerSample);
  out.U16(8 * kBytesPerSample);
  out.Tag("data");
  out.U32(dataBytes);
  for (const int16_t sample : stereoSamples) out.U16(uint16_t(sample));

  std::ofstream file(path, std::ios::binary);
  file.write(out.Bytes().data(), std::streamsize(out.Bytes().size()));
  if (!file.flush()) throw Exception(Format("Unable to write %s", path.string().c_str()));
}

}  // namespace nt::audio
