/*
 * Converts between TValueDatagram and its wire form. The first 16 bytes hold client id, block and
 * frame as little-endian 32-bit words, then one byte each for kind, encoding, name length and
 * value size. The name and the value bytes follow. IntegerValue and FloatValue put a number into
 * value bytes; AsInteger and AsFloat read it back.
 */
#include "platform/net/value_datagram.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace nt::netdebug {
namespace {

void PutLittleEndian(std::span<std::byte> out, uint32_t value) {
  // Byte order is fixed instead of taken from the host; for example, 258 becomes 02 01 00 00.
  for (std::size_t i = 0; i < 4; ++i) out[i] = static_cast<std::byte>(value >> (8 * i));
}

uint32_t GetLittleEndian(std::span<const std::byte> in) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::to_integer<uint32_t>(in[i]) << (8 * i);
  return value;
}

}  // namespace

TValueBytes IntegerValue(int32_t value) {
  TValueBytes bytes;
  PutLittleEndian(bytes, static_cast<uint32_t>(value));
  return bytes;
}

TValueBytes FloatValue(float value) {
  TValueBytes bytes;
  // Sends the float's bit pattern, not a converted integer: 1.0f goes out as 00 00 80 3F.
  PutLittleEndian(bytes, std::bit_cast<uint32_t>(value));
  return bytes;
}

int32_t AsInteger(const TValueBytes& value) { return static_cast<int32_t>(GetLittleEndian(value)); }

float AsFloat(const TValueBytes& value) { return std::bit_cast<float>(GetLittleEndian(value)); }

std::span<const std::byte> EncodeValueDatagram(const TValueDatagram& datagram,
                                               std::span<std::byte, kMaxDatagramSize> out) {
  // Longer names are cut to kMaxNameLength before their length is written into byte 14.
  const std::string_view name = datagram.name.substr(0, kMaxNameLength);
  PutLittleEndian(out.subspan(0, 4), static_cast<uint32_t>(datagram.clientId));
  PutLittleEndian(out.subspan(4, 4), static_cast<uint32_t>(datagram.block));
  PutLittleEndian(out.subspan(8, 4), static_cast<uint32_t>(datagram.frame));
  out[12] = std::byte{datagram.kind};
  out[13] = std::byte{datagram.encoding};
  out[14] = static_cast<std::byte>(name.size());
  out[15] = static_cast<std::byte>(kValueSize);
  std::memcpy(out.data() + kDatagramHeaderSize, name.data(), name.size());
  std::copy(datagram.value.begin(), datagram.value.end(), out.begin() + kDatagramHeaderSize + name.size());
  // The returned span views out, so it is valid only while the caller's buffer lives.
  return out.first(kDatagramHeaderSize + name.size() + kValueSize);
}

std::optional<TValueDatagram> DecodeValueDatagram(std::span<const std::byte> bytes) {
  if (bytes.size() < kDatagramHeaderSize) return std::nullopt;
  const auto nameLength = std::to_integer<std::size_t>(bytes[14]);
  const auto valueSize = std::to_integer<std::size_t>(bytes[15]);
  // The size must match header plus stated name length plus value exactly, so truncated or padded
  // datagrams are rejected.
  if (valueSize != kValueSize || bytes.size() != kDatagramHeaderSize + nameLength + kValueSize) return std::nullopt;

  TValueDatagram datagram;
  datagram.clientId = static_cast<int32_t>(GetLittleEndian(bytes.subspan(0, 4)));
  datagram.block = static_cast<int32_t>(GetLittleEndian(bytes.subspan(4, 4)));
  datagram.frame = static_cast<int32_t>(GetLittleEndian(bytes.subspan(8, 4)));
  datagram.kind = std::to_integer<uint8_t>(bytes[12]);
  datagram.encoding = std::to_integer<uint8_t>(bytes[13]);
  // The name views the received bytes, so the decoded datagram must not outlive that buffer.
  datagram.name = std::string_view(reinterpret_cast<const char*>(bytes.data()) + kDatagramHeaderSize, nameLength);
  const auto value = bytes.subspan(kDatagramHeaderSize + nameLength, kValueSize);
  std::copy(value.begin(), value.end(), datagram.value.begin());
  return datagram;
}

}  // namespace nt::netdebug
