// Little-endian byte order, the one order of every file format the project
// reads or writes: values are assembled from their bytes and spelled out byte
// by byte, so any host, whatever its own order, sees the same values. Field
// access at fixed offsets of a raw record lives here; TByteReader and
// TByteWriter (byte_reader.h, byte_writer.h) walk a format field by field.
#pragma once

#include <cstdint>
#include <span>

namespace nt {

inline uint16_t LoadU16(std::span<const uint8_t> bytes, size_t offset) {
  const auto field = bytes.subspan(offset, 2);
  return uint16_t(field[0] | field[1] << 8);
}

inline uint32_t LoadU32(std::span<const uint8_t> bytes, size_t offset) {
  const auto field = bytes.subspan(offset, 4);
  return uint32_t(field[0]) | uint32_t(field[1]) << 8 | uint32_t(field[2]) << 16 |
         uint32_t(field[3]) << 24;
}

inline void StoreU16(std::span<uint8_t> bytes, size_t offset, uint16_t value) {
  const auto field = bytes.subspan(offset, 2);
  field[0] = uint8_t(value);
  field[1] = uint8_t(value >> 8);
}

inline void StoreU32(std::span<uint8_t> bytes, size_t offset, uint32_t value) {
  const auto field = bytes.subspan(offset, 4);
  for (int i = 0; i < 4; ++i) field[i] = uint8_t(value >> (8 * i));
}

}  // namespace nt
