// The writing side of TByteReader: values appended to a growing run of bytes,
// multi-byte ones little-endian (little_endian.h) whatever the host's order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nt {

class TByteWriter {
 public:
  TByteWriter& U8(uint8_t value);
  TByteWriter& U16(uint16_t value);
  TByteWriter& U32(uint32_t value);
  TByteWriter& I32(int32_t value);
  TByteWriter& F32(float value);  // IEEE-754 single
  TByteWriter& Write(std::span<const uint8_t> bytes);
  TByteWriter& Write(std::span<const int32_t> values);
  TByteWriter& Write(std::span<const float> values);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace nt
