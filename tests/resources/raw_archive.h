// Builds ".dat" archives byte by byte with plain zlib calls, independently of
// the project's writer, so the reader is checked against the format itself.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nt::test {

// Bytes are zlib-compressed unless Stored is set; Name and Path must each fit in 255 bytes, as
// their lengths take one byte.
struct TRawMember {
  TRawMember(std::string name, std::string bytes, bool stored = false, std::string path = "")
      : Name(std::move(name)), Bytes(std::move(bytes)), Stored(stored), Path(std::move(path)) {}
  std::string Name;
  std::string Bytes;
  bool Stored;
  std::string Path;
};

constexpr size_t RawEntrySize = 532;
constexpr size_t RawTrailerSize = 36;

// Writes value low byte first into four existing bytes starting at at; the string must already
// reach at + 4.
inline void PutU32(std::string& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + size_t(i)] = char(value >> (8 * i));
}

inline uint32_t RawCrc(const std::string& bytes) {
  return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

inline std::string ZlibCompress(const std::string& bytes) {
  uLongf size = compressBound(uLong(bytes.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size()), 9);
  out.resize(size);
  return out;
}

// Recomputes the trailer CRC after a test changed bytes before the trailer.
inline void Reseal(std::string& archive) {
  const size_t dataEnd = archive.size() - RawTrailerSize;
  PutU32(archive, dataEnd, RawCrc(archive.substr(0, dataEnd)));
}

inline std::string BuildRawArchive(const std::vector<TRawMember>& members,
                                   bool compressDirectory = false) {
  std::string out;
  std::string directory;
  for (const TRawMember& m : members) {
    // Entry layout: name length at 0, name from 1, path length at 256, path from 257, then
    // uncompressed size at 512, data offset at 520, CRC of the uncompressed bytes at 524 and
    // stored flag at 528.
    std::string entry(RawEntrySize, '\0');
    entry[0] = char(m.Name.size());
    entry.replace(1, m.Name.size(), m.Name);
    entry[256] = char(m.Path.size());
    entry.replace(257, m.Path.size(), m.Path);
    PutU32(entry, 512, uint32_t(m.Bytes.size()));
    PutU32(entry, 520, uint32_t(out.size()));
    PutU32(entry, 524, RawCrc(m.Bytes));
    entry[528] = m.Stored ? 1 : 0;
    directory += entry;
    out += m.Stored ? m.Bytes : ZlibCompress(m.Bytes);
  }
  // The directory begins where the last member's data ends.
  const size_t directoryOffset = out.size();
  out += compressDirectory ? ZlibCompress(directory) : directory;
  // The trailer holds the member count at 4, the directory offset at 16 and the
  // compressed-directory flag at 20; Reseal fills its first four bytes with the CRC of everything
  // before it.
  std::string trailer(RawTrailerSize, '\0');
  PutU32(trailer, 4, uint32_t(members.size()));
  PutU32(trailer, 16, uint32_t(directoryOffset));
  trailer[20] = compressDirectory ? 1 : 0;
  out += trailer;
  Reseal(out);
  return out;
}

}  // namespace nt::test
