// A bounded reader of bytes held in memory, in the manner of stb_image's: every
// read is measured against the end before it happens, so none runs past the
// bytes, and one that does not fit throws "Stream read error" and consumes
// nothing. Multi-byte values are little-endian (little_endian.h). Counts read
// from a file are checked with Holds before anything is allocated for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace nt {

class TByteReader {
 public:
  explicit TByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }
  // Whether `count` items of `itemBytes` bytes each lie between the position
  // and the end; never for a negative count, always for items of no bytes.
  bool Holds(int64_t count, int64_t itemBytes) const;

  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  int32_t I32();
  float F32();  // IEEE-754 single
  // The next `count` bytes, in place.
  std::span<const uint8_t> Bytes(size_t count);
  void Skip(size_t count);
  // Fills `to` with the next values, all of them or, when they do not fit, none.
  void Read(std::span<int32_t> to);
  void Read(std::span<float> to);

 private:
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace nt
