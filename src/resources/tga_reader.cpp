/*
 * Decodes a TGA picture from a bounded byte reader. It parses and checks the 18-byte header, skips
 * the ID field and the colour map, and copies pixel rows either raw or through a run-length
 * decoder whose packets can carry over between rows. Pixel bytes go unconverted into a bitmap of
 * the header's depth, with rows flipped when stored bottom first.
 */
#include "resources/tga_reader.h"

#include <algorithm>
#include <array>

#include "base/byte_reader.h"
#include "base/exception.h"

namespace nt {

namespace {

constexpr size_t HeaderSize = 18;
constexpr int64_t MaxRunLength = 128;

struct TTgaHeader {
  uint8_t IdLength = 0;
  uint8_t ColorMapType = 0;
  uint8_t ImageType = 0;
  uint16_t ColorMapLength = 0;
  uint8_t ColorMapEntrySize = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint8_t PixelDepth = 0;
  uint8_t Descriptor = 0;

  // Types 9, 10 and 11 are the run-length forms of types 1, 2 and 3.
  bool RunLengthEncoded() const { return ImageType >= 9; }
  bool TopRowFirst() const { return (Descriptor & 0x20) != 0; }
  // 15-bit pixels are stored in 16-bit words.
  size_t PixelBytes() const { return (size_t(PixelDepth) + 7) / 8; }
  // Entries are rounded up to whole bytes: 256 entries of 24 bits take 768 bytes, and 256 of 15
  // bits take 512.
  size_t ColorMapBytes() const {
    return ColorMapType == 1 ? size_t(ColorMapLength) * ((ColorMapEntrySize + 7) / 8) : 0;
  }
};

// Reads the fields in file order; with the two skips that is 18 bytes, matching HeaderSize.
TTgaHeader ParseHeader(TByteReader& fields) {
  TTgaHeader h;
  h.IdLength = fields.U8();
  h.ColorMapType = fields.U8();
  h.ImageType = fields.U8();
  fields.Skip(2);  // first colour-map entry
  h.ColorMapLength = fields.U16();
  h.ColorMapEntrySize = fields.U8();
  fields.Skip(4);  // x and y origin
  h.Width = fields.U16();
  h.Height = fields.U16();
  h.PixelDepth = fields.U8();
  h.Descriptor = fields.U8();
  return h;
}

bool IsOneOf(uint8_t value, std::initializer_list<uint8_t> allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Only the listed field values are checked, so a zero width or height still passes.
bool Plausible(const TTgaHeader& h) {
  return IsOneOf(h.ImageType, {0, 1, 2, 3, 9, 10, 11}) && IsOneOf(h.ColorMapType, {0, 1}) &&
         IsOneOf(h.ColorMapEntrySize, {0, 15, 16, 24, 32}) &&
         IsOneOf(h.PixelDepth, {8, 15, 16, 24, 32});
}

// Run-length packets. A packet may run on into the next row; whatever it holds
// beyond the last row is dropped.
class TRunLengthDecoder {
 public:
  TRunLengthDecoder(TByteReader& data, size_t pixelBytes) : data_(data), pixelBytes_(pixelBytes) {}

  void DecodeRow(std::span<uint8_t> row) {
    for (size_t x = 0; x < row.size(); x += pixelBytes_) {
      if (pending_ == 0) StartPacket();
      // A repeat packet copies its saved pixel each time, while a raw packet reads a fresh pixel
      // from the data for every position.
      const std::span<const uint8_t> pixel = repeat_ ? pixel_ : data_.Bytes(pixelBytes_);
      std::copy_n(pixel.begin(), pixelBytes_, row.begin() + ptrdiff_t(x));
      --pending_;
    }
  }

 private:
  void StartPacket() {
    const uint8_t header = data_.U8();
    // The low seven bits plus one give 1 to 128 pixels: 0x83 repeats the next pixel 4 times, and
    // 0x02 reads 3 literal pixels.
    pending_ = (header & 0x7F) + 1;
    repeat_ = (header & 0x80) != 0;
    if (repeat_) pixel_ = data_.Bytes(pixelBytes_);
  }

  TByteReader& data_;
  size_t pixelBytes_;
  int pending_ = 0;
  bool repeat_ = false;
  std::span<const uint8_t> pixel_;
};

// Refuses sizes the remaining bytes cannot hold before the bitmap is allocated.
void CheckDataCanHold(const TByteReader& data, const TTgaHeader& h) {
  const int64_t pixels = int64_t(h.Width) * h.Height;
  // A run-length byte gives at most MaxRunLength pixels.
  const bool enough = h.RunLengthEncoded() ? data.Holds((pixels + MaxRunLength - 1) / MaxRunLength, 1)
                                           : data.Holds(pixels, int64_t(h.PixelBytes()));
  if (!enough) throw Exception("Stream read error");
}

TBitmap Decode(TByteReader& data) {
  const TTgaHeader h = ParseHeader(data);
  if (!Plausible(h)) throw Exception("Not a TGA picture");
  // Type 0 passes Plausible, so IsTga accepts it and decoding then fails with this message.
  if (h.ImageType == 0) throw Exception("The TGA file holds no picture");
  data.Skip(h.IdLength);
  // The image keeps palette indices, so the colour map is only passed over.
  // Greyscale files that declare one are passed over the same way.
  data.Skip(h.ColorMapBytes());

  CheckDataCanHold(data, h);
  TBitmap bitmap(h.Width, h.Height, h.PixelDepth);
  // In a bottom-first file, stored row 0 goes to bitmap row Height - 1, so the result is always
  // top row first.
  const auto bitmapRow = [&](int32_t k) { return bitmap.Row(h.TopRowFirst() ? k : h.Height - 1 - k); };
  if (h.RunLengthEncoded()) {
    TRunLengthDecoder decoder(data, h.PixelBytes());
    for (int32_t k = 0; k < h.Height; ++k) decoder.DecodeRow(bitmapRow(k));
  } else {
    for (int32_t k = 0; k < h.Height; ++k) {
      const std::span<uint8_t> row = bitmapRow(k);
      std::ranges::copy(data.Bytes(row.size()), row.begin());
    }
  }
  return bitmap;
}

}  // namespace

bool IsTga(TStream& stream) {
  const int64_t start = stream.Position();
  // A stream with exactly 18 bytes left is refused, since a header with nothing after it holds no
  // pixels.
  if (stream.Remaining() <= int64_t(HeaderSize)) return false;
  std::array<uint8_t, HeaderSize> raw;
  const bool complete = stream.Read(raw.data(), raw.size()) == raw.size();
  // The position is restored before the result is judged, so a short read also leaves the stream
  // where it was.
  stream.SetPosition(start);
  TByteReader fields(raw);
  return complete && Plausible(ParseHeader(fields));
}

TBitmap DecodeTga(TStream& stream) {
  TBitmap bitmap;
  // ParseRest leaves the stream just after the bytes Decode consumed, so any trailing data stays
  // unread.
  ParseRest(stream, [&](TByteReader& data) { bitmap = Decode(data); });
  return bitmap;
}

}  // namespace nt
