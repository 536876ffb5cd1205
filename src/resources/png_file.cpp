#include "resources/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/exception.h"

namespace nt {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// Length, type, data and the CRC of type and data, as PNG frames every chunk.
void AppendChunk(std::vector<uint8_t>& out, const char type[4], std::span<const uint8_t> data) {
  AppendU32(out, uint32_t(data.size()));
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + typeAt, uInt(out.size() - typeAt));
  AppendU32(out, uint32_t(crc));
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// One filtered row: the filter's byte, then each byte minus its prediction from
// the byte to the left (a), above (b) and above-left (c).
void FilterRow(TPngFilter filter, std::span<const uint8_t> row, std::span<const uint8_t> above, size_t bpp,
               uint8_t* out) {
  out[0] = uint8_t(filter);
  for (size_t i = 0; i < row.size(); ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0, b = above.empty() ? 0 : above[i];
    const int c = i >= bpp && !above.empty() ? above[i - bpp] : 0;
    int prediction = 0;
    switch (filter) {
      case TPngFilter::Sub: prediction = a; break;
      case TPngFilter::Up: prediction = b; break;
      case TPngFilter::Average: prediction = (a + b) / 2; break;
      case TPngFilter::Paeth: prediction = Paeth(a, b, c); break;
      default: break;
    }
    out[1 + i] = uint8_t(row[i] - prediction);
  }
}

// The row's filtered bytes read as signed values, summed by size: the usual
// guess at which filter compresses best.
uint64_t Cost(std::span<const uint8_t> filtered) {
  uint64_t sum = 0;
  for (const uint8_t v : filtered.subspan(1)) sum += uint64_t(v < 128 ? v : 256 - v);
  return sum;
}

class TDeflater {
 public:
  explicit TDeflater(const TPngCompression& c) {
    if (deflateInit2(&z_, c.level, Z_DEFLATED, 15, 8, c.runLengthOnly ? Z_RLE : Z_DEFAULT_STRATEGY) != Z_OK)
      throw Exception("PNG write failed: zlib would not start");
  }
  ~TDeflater() { deflateEnd(&z_); }
  TDeflater(const TDeflater&) = delete;
  TDeflater& operator=(const TDeflater&) = delete;

  void Add(std::span<const uint8_t> bytes, bool last) {
    z_.next_in = const_cast<Bytef*>(bytes.data());
    z_.avail_in = uInt(bytes.size());
    const int flush = last ? Z_FINISH : Z_NO_FLUSH;
    do {
      out_.resize(size_t(z_.total_out) + 65536);
      z_.next_out = out_.data() + z_.total_out;
      z_.avail_out = 65536;
      if (deflate(&z_, flush) == Z_STREAM_ERROR) throw Exception("PNG write failed: zlib stream error");
    } while (z_.avail_out == 0 || (last && z_.avail_in > 0));
    out_.resize(size_t(z_.total_out));
  }
  const std::vector<uint8_t>& Output() const { return out_; }

 private:
  z_stream z_{};
  std::vector<uint8_t> out_;
};

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> pixels,
                               const TPngCompression& compression) {
  if ((channels != 1 && channels != 3 && channels != 4) || width < 1 || height < 1 ||
      pixels.size() < size_t(width) * size_t(height) * size_t(channels))
    throw Exception("PNG write failed: bad picture size");
  const size_t bpp = size_t(channels), rowBytes = size_t(width) * bpp;

  TDeflater deflater(compression);
  std::vector<uint8_t> filtered(rowBytes + 1), trial(rowBytes + 1);
  for (int y = 0; y < height; ++y) {
    const auto row = pixels.subspan(size_t(y) * rowBytes, rowBytes);
    const auto above = y > 0 ? pixels.subspan(size_t(y - 1) * rowBytes, rowBytes) : std::span<const uint8_t>();
    if (compression.filter != TPngFilter::Adaptive) {
      FilterRow(compression.filter, row, above, bpp, filtered.data());
    } else {
      uint64_t best = UINT64_MAX;
      for (const TPngFilter f : {TPngFilter::None, TPngFilter::Sub, TPngFilter::Up, TPngFilter::Average, TPngFilter::Paeth}) {
        FilterRow(f, row, above, bpp, trial.data());
        if (const uint64_t cost = Cost(trial); cost < best) {
          best = cost;
          filtered.swap(trial);
        }
      }
    }
    deflater.Add(filtered, y == height - 1);
  }

  std::vector<uint8_t> png(kSignature.begin(), kSignature.end());
  std::vector<uint8_t> header;
  AppendU32(header, uint32_t(width));
  AppendU32(header, uint32_t(height));
  const uint8_t colourType = channels == 1 ? 0 : channels == 3 ? 2 : 6;
  header.insert(header.end(), {8, colourType, 0, 0, 0});  // depth, colour type, deflate, filters, no interlace
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", deflater.Output());
  AppendChunk(png, "IEND", {});
  return png;
}

void WritePng(const std::string& path, int width, int height, int channels, std::span<const uint8_t> pixels,
              const TPngCompression& compression) {
  const std::vector<uint8_t> png = EncodePng(width, height, channels, pixels, compression);
  const std::string partial = path + ".partial";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) throw Exception(Format("Unable to write %s: %s", path.c_str(), std::strerror(errno)));
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  const int error = errno;
  if (std::fclose(file) != 0 || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
    const int why = written ? errno : error;
    std::remove(partial.c_str());
    throw Exception(Format("Unable to write %s: %s", path.c_str(), std::strerror(why)));
  }
}

}  // namespace nt
