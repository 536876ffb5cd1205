/*
 * Tests the value datagram format. EncodeValueDatagram writes a TValueDatagram into a
 * caller-supplied buffer and returns the bytes it used. DecodeValueDatagram parses bytes back and
 * returns an empty optional when the lengths in the header disagree with the datagram size. The
 * tests cover the round trip, names cut to the one-byte length field, and each kind of size
 * mismatch.
 */
#include "platform/net/value_datagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nt::netdebug {
namespace {

// The buffer is sized kMaxDatagramSize so any datagram fits. The used bytes are copied out before
// the buffer goes out of scope.
std::vector<std::byte> Encoded(const TValueDatagram& datagram) {
  std::array<std::byte, kMaxDatagramSize> buffer;
  const auto bytes = EncodeValueDatagram(datagram, buffer);
  return {bytes.begin(), bytes.end()};
}

TEST(ValueDatagramTest, DecodesWhatWasEncoded) {
  // The fields are, in order: clientId, block, frame, kind, encoding, name and value, as the
  // checks below read them back.
  const TValueDatagram sent{-3, 7, 123456, 2, veFloat, "speed", FloatValue(-0.25f)};
  const auto bytes = Encoded(sent);
  const auto received = DecodeValueDatagram(bytes);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->clientId, -3);
  EXPECT_EQ(received->block, 7);
  EXPECT_EQ(received->frame, 123456);
  EXPECT_EQ(received->kind, 2);
  EXPECT_EQ(received->encoding, veFloat);
  EXPECT_EQ(received->name, "speed");
  EXPECT_EQ(AsFloat(received->value), -0.25f);
  // IntegerValue and AsInteger must carry even the most negative int32 through unchanged.
  EXPECT_EQ(AsInteger(IntegerValue(INT32_MIN)), INT32_MIN);
}

TEST(ValueDatagramTest, CutsNamesToTheLengthField) {
  const std::string name(300, 'n');
  const auto bytes = Encoded({1, 0, 0, 0, veInteger, name, IntegerValue(9)});
  // The 300-byte name is cut to 255, giving 16 + 255 + 4 = 275 bytes, which is exactly
  // kMaxDatagramSize.
  ASSERT_EQ(bytes.size(), kMaxDatagramSize);
  const auto received = DecodeValueDatagram(bytes);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->name, name.substr(0, 255));
  EXPECT_EQ(AsInteger(received->value), 9);
}

TEST(ValueDatagramTest, RejectsDatagramsWhoseSizesDisagree) {
  const auto good = Encoded({1, 0, 0, 1, veInteger, "Blobs", IntegerValue(7)});
  // 25 bytes = 16-byte header + 5 name bytes + 4 value bytes.
  ASSERT_EQ(good.size(), 25u);
  struct TCase {
    const char* label;
    std::vector<std::byte> bytes;
  };
  auto withByte = [&](std::size_t at, int value) {
    auto bytes = good;
    bytes[at] = static_cast<std::byte>(value);
    return bytes;
  };
  const std::vector<TCase> cases{
      {"empty", {}},
      {"header only", {good.begin(), good.begin() + 16}},
      {"one byte short", {good.begin(), good.end() - 1}},
      {"one byte extra", [&] { auto b = good; b.push_back(std::byte{0}); return b; }()},
      {"name longer than the datagram", withByte(14, 200)},
      {"value size not 4", withByte(15, 8)},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodeValueDatagram(c.bytes)) << c.label;
  // The unchanged datagram is accepted, which shows that each case fails only because of its one
  // change.
  EXPECT_TRUE(DecodeValueDatagram(good));
}

}  // namespace
}  // namespace nt::netdebug
