/*
 * Appends values to a growing byte vector. Each multi-byte value is first stored little-endian
 * into a small array and then appended through Write. Every method returns the writer, so calls
 * can be chained.
 */
#include "base/byte_writer.h"

#include <array>
#include <bit>

#include "base/little_endian.h"

namespace nt {

TByteWriter& TByteWriter::U8(uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

TByteWriter& TByteWriter::U16(uint16_t value) {
  std::array<uint8_t, 2> field;
  StoreU16(field, 0, value);
  return Write(field);
}

TByteWriter& TByteWriter::U32(uint32_t value) {
  std::array<uint8_t, 4> field;
  StoreU32(field, 0, value);
  return Write(field);
}

// Signed and float values are written as their 32-bit pattern, reinterpreted rather than converted
// numerically, which matches TByteReader's I32 and F32.
TByteWriter& TByteWriter::I32(int32_t value) { return U32(uint32_t(value)); }

TByteWriter& TByteWriter::F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }

TByteWriter& TByteWriter::Write(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

TByteWriter& TByteWriter::Write(std::span<const int32_t> values) {
  for (const int32_t value : values) I32(value);
  return *this;
}

TByteWriter& TByteWriter::Write(std::span<const float> values) {
  for (const float value : values) F32(value);
  return *this;
}

}  // namespace nt
