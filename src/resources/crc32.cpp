/*
 * Computes CRC-32 through zlib over byte spans, and over the leading bytes of a stream by reading
 * them in chunks.
 */
#include "resources/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace nt {

uint32_t Crc32(uint32_t crc, std::span<const uint8_t> bytes) {
  // zlib's crc32 takes 32-bit lengths.
  while (!bytes.empty()) {
    // Spans are fed in pieces of at most 2^30 bytes so each length fits zlib's length type.
    const size_t n = std::min<size_t>(bytes.size(), 1u << 30);
    crc = uint32_t(crc32(crc, bytes.data(), uInt(n)));
    bytes = bytes.subspan(n);
  }
  return crc;
}

uint32_t StreamCrc32(TStream& stream, int64_t count) {
  const int64_t saved = stream.Position();
  // Always counts from the stream's start, whatever its current position.
  stream.SetPosition(0);
  std::array<uint8_t, 10240> chunk;
  uint32_t crc = 0;
  for (int64_t left = count; left > 0;) {
    const size_t n = size_t(std::min<int64_t>(left, chunk.size()));
    stream.ReadBuffer(chunk.data(), n);
    crc = Crc32(crc, std::span(chunk).first(n));
    left -= int64_t(n);
  }
  stream.SetPosition(saved);
  return crc;
}

}  // namespace nt
