/*
 * Every typed read takes its bytes through Bytes. That is the only place the position moves and
 * the only bounds check, so a read that does not fit throws before anything is consumed.
 */
#include "base/byte_reader.h"

#include <bit>

#include "base/exception.h"
#include "base/little_endian.h"

namespace nt {

namespace {

template <class T>
void ReadWords(TByteReader& reader, std::span<T> to) {
  static_assert(sizeof(T) == 4);
  // All the words are taken in one Bytes call, so a short input throws before any element of `to`
  // is written.
  const std::span<const uint8_t> bytes = reader.Bytes(to.size() * 4);
  for (size_t i = 0; i < to.size(); ++i) to[i] = std::bit_cast<T>(LoadU32(bytes, 4 * i));
}

}  // namespace

bool TByteReader::Holds(int64_t count, int64_t itemBytes) const {
  // Dividing the remaining length, instead of multiplying count by itemBytes, cannot overflow. For
  // example, 10 bytes left hold 2 items of 4 bytes but not 3.
  return count >= 0 && (itemBytes <= 0 || uint64_t(count) <= Remaining() / uint64_t(itemBytes));
}

std::span<const uint8_t> TByteReader::Bytes(size_t count) {
  if (count > Remaining()) throw Exception("Stream read error");
  const std::span<const uint8_t> taken = bytes_.subspan(position_, count);
  position_ += count;
  return taken;
}

uint8_t TByteReader::U8() { return Bytes(1)[0]; }
uint16_t TByteReader::U16() { return LoadU16(Bytes(2), 0); }
uint32_t TByteReader::U32() { return LoadU32(Bytes(4), 0); }
int32_t TByteReader::I32() { return int32_t(U32()); }
float TByteReader::F32() { return std::bit_cast<float>(U32()); }
void TByteReader::Skip(size_t count) { Bytes(count); }
void TByteReader::Read(std::span<int32_t> to) { ReadWords(*this, to); }
void TByteReader::Read(std::span<float> to) { ReadWords(*this, to); }

}  // namespace nt
