// The reflected CRC-32 (polynomial 0xEDB88320) of zlib and the ZIP format.
#pragma once

#include <cstdint>
#include <span>

#include "resources/stream.h"

namespace nt {

// Continues crc over bytes; start with 0.
uint32_t Crc32(uint32_t crc, std::span<const uint8_t> bytes);

// CRC-32 of the count bytes from the stream's start, read in chunks of 10240
// bytes; the stream position is restored afterwards.
uint32_t StreamCrc32(TStream& stream, int64_t count);

}  // namespace nt
