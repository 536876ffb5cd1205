// The UDP datagram that carries one named value: a 16-byte header, the name,
// then the 4-byte value; integers little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace nt::netdebug {

enum TValueEncoding : uint8_t { veInteger = 1, veFloat = 3 };

inline constexpr std::size_t kDatagramHeaderSize = 16;
inline constexpr std::size_t kValueSize = 4;
inline constexpr std::size_t kMaxNameLength = 255;  // the length field is one byte
inline constexpr std::size_t kMaxDatagramSize = kDatagramHeaderSize + kMaxNameLength + kValueSize;

using TValueBytes = std::array<std::byte, kValueSize>;

struct TValueDatagram {
  int32_t clientId = 0;
  int32_t block = 0;
  int32_t frame = 0;
  uint8_t kind = 0;
  uint8_t encoding = 0;
  std::string_view name;
  TValueBytes value{};
};

TValueBytes IntegerValue(int32_t value);
TValueBytes FloatValue(float value);
int32_t AsInteger(const TValueBytes& value);
float AsFloat(const TValueBytes& value);

// Lays the datagram out in out; names longer than kMaxNameLength bytes are cut.
// Returns the part of out that was filled.
std::span<const std::byte> EncodeValueDatagram(const TValueDatagram& datagram,
                                               std::span<std::byte, kMaxDatagramSize> out);

// Reads a datagram whose name length and value size agree with its length;
// nullopt otherwise. The name views the given bytes.
std::optional<TValueDatagram> DecodeValueDatagram(std::span<const std::byte> bytes);

}  // namespace nt::netdebug
