/*
 * Writes raw pixel bytes as an uncompressed true-colour TGA. It checks the byte count against the
 * layout, builds the 18-byte header with TByteWriter, and then writes the header and the pixels.
 * The stream is checked once, after closing.
 */
#include "tga_writer.h"

#include <fstream>
#include <stdexcept>

#include "base/byte_writer.h"

namespace nt::content {
namespace {

constexpr uint8_t kTrueColor = 2;
constexpr uint8_t kAlphaBits = 8;
constexpr uint8_t kTopRowFirst = 0x20;

}  // namespace

void WriteTga(const std::string& path, const TTgaLayout& layout, std::span<const uint8_t> pixels) {
  const int bytesPerPixel = layout.alpha ? 4 : 3;
  // The byte count must match exactly; for example, 512x512 with alpha needs 512*512*4 = 1048576
  // bytes.
  if (pixels.size() != size_t(layout.width) * size_t(layout.height) * size_t(bytesPerPixel)) {
    throw std::logic_error("pixel bytes do not match the size of " + path);
  }
  nt::TByteWriter header;
  header.U8(0).U8(0).U8(kTrueColor);   // no ID field, no colour map
  header.U16(0).U16(0).U8(0);          // colour-map first entry, length, entry size
  header.U16(0).U16(0);                // x and y origin
  header.U16(uint16_t(layout.width)).U16(uint16_t(layout.height));
  header.U8(uint8_t(bytesPerPixel * 8));
  // The image descriptor byte holds the alpha depth (8) in its low bits, and the 0x20 bit marks
  // the top row as first; otherwise the rows run bottom first.
  header.U8(uint8_t((layout.alpha ? kAlphaBits : 0) | (layout.topRowFirst ? kTopRowFirst : 0)));
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header.Bytes().data()), std::streamsize(header.Bytes().size()));
  out.write(reinterpret_cast<const char*>(pixels.data()), std::streamsize(pixels.size()));
  out.close();
  // Checked after close, so a failed open, write or flush all end up in this one throw.
  if (!out) throw std::runtime_error("Cannot write \"" + path + "\"");
}

}  // namespace nt::content
