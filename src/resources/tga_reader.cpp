#include "resources/tga_reader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/exception.h"
#include "base/little_endian.h"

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

  bool RunLengthEncoded() const { return ImageType >= 9; }
  bool TopRowFirst() const { return (Descriptor & 0x20) != 0; }
  // 15-bit pixels are stored in 16-bit words.
  size_t PixelBytes() const { return (size_t(PixelDepth) + 7) / 8; }
  size_t ColorMapBytes() const {
    return ColorMapType == 1 ? size_t(ColorMapLength) * ((ColorMapEntrySize + 7) / 8) : 0;
  }
};

TTgaHeader ParseHeader(std::span<const uint8_t, HeaderSize> raw) {
  TTgaHeader h;
  h.IdLength = raw[0];
  h.ColorMapType = raw[1];
  h.ImageType = raw[2];
  h.ColorMapLength = LoadU16(raw, 5);
  h.ColorMapEntrySize = raw[7];
  h.Width = LoadU16(raw, 12);
  h.Height = LoadU16(raw, 14);
  h.PixelDepth = raw[16];
  h.Descriptor = raw[17];
  return h;
}

bool IsOneOf(uint8_t value, std::initializer_list<uint8_t> allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

bool Plausible(const TTgaHeader& h) {
  return IsOneOf(h.ImageType, {0, 1, 2, 3, 9, 10, 11}) && IsOneOf(h.ColorMapType, {0, 1}) &&
         IsOneOf(h.ColorMapEntrySize, {0, 15, 16, 24, 32}) &&
         IsOneOf(h.PixelDepth, {8, 15, 16, 24, 32});
}

void Skip(TStream& stream, size_t count) {
  std::vector<uint8_t> scratch(count);
  stream.ReadBuffer(scratch.data(), count);
}

// Run-length packets, read through a buffer. A packet may run on into the next
// row; whatever it holds beyond the last row is dropped.
class TRunLengthDecoder {
 public:
  TRunLengthDecoder(TStream& stream, size_t pixelBytes) : stream_(stream), pixelBytes_(pixelBytes) {}

  // Leaves the stream just after the last packet used.
  void Finish() { stream_.Seek(-int64_t(end_ - next_), TSeekOrigin::Current); }

  void DecodeRow(std::span<uint8_t> row) {
    for (size_t x = 0; x < row.size(); x += pixelBytes_) {
      if (pending_ == 0) StartPacket();
      const std::span<uint8_t> target = row.subspan(x, pixelBytes_);
      if (repeat_) {
        std::copy_n(pixel_.begin(), pixelBytes_, target.begin());
      } else {
        ReadPixel(target);
      }
      --pending_;
    }
  }

 private:
  void StartPacket() {
    const uint8_t header = NextByte();
    pending_ = (header & 0x7F) + 1;
    repeat_ = (header & 0x80) != 0;
    if (repeat_) ReadPixel(std::span(pixel_).first(pixelBytes_));
  }

  void ReadPixel(std::span<uint8_t> target) {
    for (uint8_t& byte : target) byte = NextByte();
  }

  uint8_t NextByte() {
    if (next_ == end_) {
      end_ = stream_.Read(buffer_.data(), buffer_.size());
      next_ = 0;
      if (end_ == 0) throw Exception("Stream read error");
    }
    return buffer_[next_++];
  }

  TStream& stream_;
  size_t pixelBytes_;
  int pending_ = 0;
  bool repeat_ = false;
  std::array<uint8_t, 4> pixel_{};
  std::array<uint8_t, 8192> buffer_;
  size_t next_ = 0;
  size_t end_ = 0;
};

// Refuses sizes the remaining bytes cannot hold before the bitmap is allocated.
void CheckDataCanHold(TStream& stream, const TTgaHeader& h) {
  const int64_t pixels = int64_t(h.Width) * h.Height;
  const int64_t available = stream.Remaining();
  const bool enough = h.RunLengthEncoded()
                          ? pixels <= available * MaxRunLength
                          : pixels * int64_t(h.PixelBytes()) <= available;
  if (!enough) throw Exception("Stream read error");
}

}  // namespace

bool IsTga(TStream& stream) {
  const int64_t start = stream.Position();
  if (stream.Remaining() <= int64_t(HeaderSize)) return false;
  std::array<uint8_t, HeaderSize> raw;
  const bool complete = stream.Read(raw.data(), raw.size()) == raw.size();
  stream.SetPosition(start);
  return complete && Plausible(ParseHeader(raw));
}

TBitmap DecodeTga(TStream& stream) {
  std::array<uint8_t, HeaderSize> raw;
  stream.ReadBuffer(raw.data(), raw.size());
  const TTgaHeader h = ParseHeader(raw);
  if (!Plausible(h)) throw Exception("Not a TGA picture");
  if (h.ImageType == 0) throw Exception("The TGA file holds no picture");
  Skip(stream, h.IdLength);
  // The image keeps palette indices, so the colour map is only passed over.
  // Greyscale files that declare one are passed over the same way.
  Skip(stream, h.ColorMapBytes());

  CheckDataCanHold(stream, h);
  TBitmap bitmap(h.Width, h.Height, h.PixelDepth);
  const auto bitmapRow = [&](int32_t k) { return bitmap.Row(h.TopRowFirst() ? k : h.Height - 1 - k); };
  if (h.RunLengthEncoded()) {
    TRunLengthDecoder decoder(stream, h.PixelBytes());
    for (int32_t k = 0; k < h.Height; ++k) decoder.DecodeRow(bitmapRow(k));
    decoder.Finish();
  } else {
    for (int32_t k = 0; k < h.Height; ++k) {
      const std::span<uint8_t> row = bitmapRow(k);
      stream.ReadBuffer(row.data(), row.size());
    }
  }
  return bitmap;
}

}  // namespace nt
