/*
 * Encodes 8-bit grey, RGB or RGBA pixels as a PNG with a single IDAT chunk. Every row is first
 * filtered into one buffer, either with a fixed filter or with the cheapest of five by a byte-sum
 * estimate. That buffer is compressed whole with libdeflate, then framed as the IHDR, IDAT and
 * IEND chunks behind the signature. WritePng goes through a temporary file.
 */
#include "resources/png_file.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/exception.h"

namespace nt {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
  // Most significant byte first, as PNG stores every integer: 0x0102 becomes 00 00 01 02.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// Length, type, data and the CRC of type and data, as PNG frames every chunk.
void AppendChunk(std::vector<uint8_t>& out, const char type[4], std::span<const uint8_t> data) {
  AppendU32(out, uint32_t(data.size()));
  // The CRC covers the type and the data but not the length, so the offset is taken before the
  // type is inserted.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  AppendU32(out, libdeflate_crc32(0, out.data() + typeAt, out.size() - typeAt));
}

uint8_t Paeth(int a, int b, int c) {
  // Returns whichever of a, b and c lies nearest a + b - c, with ties going to a and then to b.
  // For a = 10, b = 20, c = 5, p = 25 and the distances are 15, 5 and 20, so b is chosen.
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// One filtered row: the filter's byte, then each byte minus its prediction from
// the byte to the left (a), above (b) and above-left (c); the first row has
// zeros above it. One loop per filter, so the common ones vectorise.
void FilterRow(TPngFilter filter, std::span<const uint8_t> row, std::span<const uint8_t> above, size_t bpp,
               uint8_t* out) {
  out[0] = uint8_t(filter);
  uint8_t* to = out + 1;
  const size_t n = row.size();
  const uint8_t* r = row.data();
  // An empty span marks the first row, and the null pointer then stands for zero bytes above.
  const uint8_t* b = above.empty() ? nullptr : above.data();
  switch (filter) {
    case TPngFilter::Sub:
      // With i < bpp the prediction is 0, so at bpp 3 the first three bytes are stored unchanged.
      for (size_t i = 0; i < n; ++i) to[i] = uint8_t(r[i] - (i >= bpp ? r[i - bpp] : 0));
      break;
    case TPngFilter::Up:
      for (size_t i = 0; i < n; ++i) to[i] = uint8_t(r[i] - (b ? b[i] : 0));
      break;
    case TPngFilter::Average:
      // The two bytes are added as int before halving, so 200 and 100 average to 150 without
      // wrapping.
      for (size_t i = 0; i < n; ++i) to[i] = uint8_t(r[i] - ((i >= bpp ? r[i - bpp] : 0) + (b ? b[i] : 0)) / 2);
      break;
    case TPngFilter::Paeth:
      for (size_t i = 0; i < n; ++i)
        to[i] = uint8_t(r[i] - Paeth(i >= bpp ? r[i - bpp] : 0, b ? b[i] : 0, b && i >= bpp ? b[i - bpp] : 0));
      break;
    default:
      std::copy_n(r, n, to);
      break;
  }
}

// The row's filtered bytes read as signed values, summed by size: the usual
// guess at which filter compresses best.
uint64_t Cost(std::span<const uint8_t> filtered) {
  uint64_t sum = 0;
  // Index 0, the filter byte, is left out. Byte 250 counts as 6 and byte 3 as 3, so rows close to
  // zero in either direction score low.
  for (const uint8_t v : filtered.subspan(1)) sum += uint64_t(v < 128 ? v : 256 - v);
  return sum;
}

// The zlib stream PNG keeps in IDAT, compressed in one piece.
std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> data, int level) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  if (!compressor) throw Exception(Format("PNG write failed: no compressor for level %d", level));
  // The buffer is sized to libdeflate's bound for this input, then trimmed to the size actually
  // produced.
  std::vector<uint8_t> out(libdeflate_zlib_compress_bound(compressor.get(), data.size()));
  const size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size());
  if (size == 0) throw Exception("PNG write failed: compression failed");
  out.resize(size);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> pixels,
                               const TPngCompression& compression) {
  // Bytes beyond width × height × channels are ignored; a 2 × 2 RGB picture needs 12.
  if ((channels != 1 && channels != 3 && channels != 4) || width < 1 || height < 1 ||
      pixels.size() < size_t(width) * size_t(height) * size_t(channels))
    throw Exception("PNG write failed: bad picture size");
  const size_t bpp = size_t(channels), rowBytes = size_t(width) * bpp;

  // Every row behind its filter byte, then compressed as one stream.
  std::vector<uint8_t> filtered(size_t(height) * (rowBytes + 1));
  std::vector<uint8_t> trial(rowBytes + 1);
  for (int y = 0; y < height; ++y) {
    const auto row = pixels.subspan(size_t(y) * rowBytes, rowBytes);
    const auto above = y > 0 ? pixels.subspan(size_t(y - 1) * rowBytes, rowBytes) : std::span<const uint8_t>();
    uint8_t* out = filtered.data() + size_t(y) * (rowBytes + 1);
    if (compression.filter != TPngFilter::Adaptive) {
      FilterRow(compression.filter, row, above, bpp, out);
      continue;
    }
    uint64_t best = UINT64_MAX;
    // The strict < keeps the earliest filter on a tie, so None wins when all costs are equal.
    // trial is reused for every attempt, and only an improvement is copied into the output.
    for (const TPngFilter f : {TPngFilter::None, TPngFilter::Sub, TPngFilter::Up, TPngFilter::Average, TPngFilter::Paeth}) {
      FilterRow(f, row, above, bpp, trial.data());
      if (const uint64_t cost = Cost(trial); cost < best) {
        best = cost;
        std::copy(trial.begin(), trial.end(), out);
      }
    }
  }

  std::vector<uint8_t> png(kSignature.begin(), kSignature.end());
  std::vector<uint8_t> header;
  AppendU32(header, uint32_t(width));
  AppendU32(header, uint32_t(height));
  // PNG colour types: 0 is grey, 2 is RGB and 6 is RGBA.
  const uint8_t colourType = channels == 1 ? 0 : channels == 3 ? 2 : 6;
  header.insert(header.end(), {8, colourType, 0, 0, 0});  // depth, colour type, deflate, filters, no interlace
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", ZlibCompress(filtered, compression.level));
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
  // errno is saved straight after fwrite, since fclose may change it. When the write was complete,
  // the errno from fclose or rename is reported instead.
  const int error = errno;
  // rename is only tried after a full write and a successful close. On any failure the partial
  // file is removed before throwing.
  if (std::fclose(file) != 0 || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
    const int why = written ? errno : error;
    std::remove(partial.c_str());
    throw Exception(Format("Unable to write %s: %s", path.c_str(), std::strerror(why)));
  }
}

}  // namespace nt
