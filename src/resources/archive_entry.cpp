/*
 * Decodes and encodes the fields of one 532-byte directory record in place in the entry's raw byte
 * array; the two names are length-prefixed short strings and the numbers are little-endian 32-bit
 * values.
 */
#include "resources/archive_entry.h"

#include <algorithm>

#include "base/exception.h"
#include "base/little_endian.h"

namespace nt {

namespace {

// Layout: name 0..255, path 256..511, size 512..515, data offset 520..523, CRC 524..527 and stored
// flag 528; no accessor reads 516..519 or 529..531.
constexpr size_t NameAt = 0;
constexpr size_t PathAt = 256;
constexpr size_t SizeAt = 512;
constexpr size_t OffsetAt = 520;
constexpr size_t CrcAt = 524;
constexpr size_t StoredAt = 528;
constexpr size_t ShortStringSize = 256;

// A length byte followed by up to 255 characters; the length byte can never
// reach past the 256-byte field.
std::string ShortString(const std::array<uint8_t, TZLBEntry::Size>& bytes, size_t at) {
  const size_t length = bytes[at];
  return std::string(reinterpret_cast<const char*>(&bytes[at + 1]), length);
}

void SetShortString(std::array<uint8_t, TZLBEntry::Size>& bytes, size_t at,
                    std::string_view text) {
  // The length byte holds at most 255, so a text of 256 or more characters throws instead of being
  // truncated.
  if (text.size() >= ShortStringSize) {
    throw Exception(Format("Name too long for an archive entry: %.*s", int(text.size()),
                           text.data()));
  }
  // The whole 256-byte field is zeroed first, so no characters of a longer earlier name remain
  // after the new one.
  std::fill_n(bytes.begin() + at, ShortStringSize, uint8_t(0));
  bytes[at] = uint8_t(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + at + 1);
}

}  // namespace

std::string TZLBEntry::Name() const { return ShortString(Bytes, NameAt); }
std::string TZLBEntry::Path() const { return ShortString(Bytes, PathAt); }
// The size is stored unsigned and read back as signed, so a value above 2147483647 comes out
// negative, which CopyMember rejects.
int32_t TZLBEntry::UncompressedSize() const { return int32_t(LoadU32(Bytes, SizeAt)); }
int32_t TZLBEntry::DataOffset() const { return int32_t(LoadU32(Bytes, OffsetAt)); }
uint32_t TZLBEntry::Crc() const { return LoadU32(Bytes, CrcAt); }
bool TZLBEntry::Stored() const { return Bytes[StoredAt] != 0; }

void TZLBEntry::SetName(std::string_view name) { SetShortString(Bytes, NameAt, name); }
void TZLBEntry::SetUncompressedSize(int32_t size) { StoreU32(Bytes, SizeAt, uint32_t(size)); }
void TZLBEntry::SetDataOffset(int32_t offset) { StoreU32(Bytes, OffsetAt, uint32_t(offset)); }
void TZLBEntry::SetCrc(uint32_t crc) { StoreU32(Bytes, CrcAt, crc); }
void TZLBEntry::SetStored(bool stored) { Bytes[StoredAt] = stored ? 1 : 0; }

}  // namespace nt
