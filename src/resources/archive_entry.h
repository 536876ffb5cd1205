// One 532-byte directory entry of a ".dat" archive, kept as the raw bytes it
// was read as; the accessors decode the fields the reader uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nt {

class TZLBEntry {
 public:
  static constexpr size_t Size = 532;

  std::array<uint8_t, Size> Bytes{};

  std::string Name() const;  // short string at 0
  std::string Path() const;  // short string at 256
  int32_t UncompressedSize() const;
  int32_t DataOffset() const;
  uint32_t Crc() const;
  bool Stored() const;

  // Writer side: the unread fields stay zero. Names longer than 255 bytes throw.
  void SetName(std::string_view name);
  void SetUncompressedSize(int32_t size);
  void SetDataOffset(int32_t offset);
  void SetCrc(uint32_t crc);
  void SetStored(bool stored);
};

}  // namespace nt
