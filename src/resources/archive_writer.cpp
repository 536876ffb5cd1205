/*
 * Writes a ".dat" archive in one pass. Each Add streams a member to output, through a zlib
 * deflater unless storing, while it computes the CRC-32 and size of the uncompressed bytes and
 * keeps the member's directory entry in memory. Finish then writes the entries, as one zlib stream
 * when asked, and appends the trailer. The trailer's CRC is computed by reading output back from
 * position 0, so output must start empty and be readable.
 */
#include "resources/archive_writer.h"

#include <array>
#include <limits>
#include <optional>

#include "base/exception.h"
#include "resources/archive.h"
#include "resources/crc32.h"
#include "resources/deflater.h"
#include "resources/file_name.h"

namespace nt {

TZLBArchiveWriter::TZLBArchiveWriter(TStream& output, TZLBWriteOptions options)
    : output_(output), options_(options) {
  if (options_.Level < 0 || options_.Level > 9) throw Exception("Compression level must be 0-9");
}

int32_t TZLBArchiveWriter::CurrentOffset() {
  const int64_t position = output_.Position();
  // Offsets and sizes are signed 32-bit fields.
  if (position > std::numeric_limits<int32_t>::max()) throw Exception("Archive too large");
  return int32_t(position);
}

void TZLBArchiveWriter::Add(std::string_view name, TStream& source) {
  if (finished_) throw Exception("Archive already finished");
  TZLBEntry entry;
  entry.SetName(ExtractFileName(name));
  // The offset is taken before any of the member's bytes are written, so it points at the member's
  // first byte.
  entry.SetDataOffset(CurrentOffset());
  entry.SetStored(options_.Store);

  std::optional<TDeflater> deflater;
  if (!options_.Store) deflater.emplace(output_, options_.Level);
  std::array<uint8_t, 65536> chunk;
  uint32_t crc = 0;
  int64_t size = 0;
  // Reads until source returns 0; the CRC and size cover the uncompressed bytes whether the member
  // is stored or compressed.
  while (const size_t n = source.Read(chunk.data(), chunk.size())) {
    const auto bytes = std::span<const uint8_t>(chunk).first(n);
    crc = Crc32(crc, bytes);
    size += int64_t(n);
    if (deflater) {
      deflater->Write(bytes);
    } else {
      output_.WriteBuffer(bytes.data(), bytes.size());
    }
  }
  // Ends this member's zlib stream so the next member starts a fresh one.
  if (deflater) deflater->Finish();
  if (size > std::numeric_limits<int32_t>::max()) throw Exception("Member too large");
  CurrentOffset();  // the next member's offset must fit as well
  entry.SetUncompressedSize(int32_t(size));
  entry.SetCrc(crc);
  entries_.push_back(entry);
}

void TZLBArchiveWriter::Finish() {
  if (finished_) return;
  finished_ = true;
  // The directory starts right after the last member.
  const int32_t directoryOffset = CurrentOffset();
  std::optional<TDeflater> deflater;
  if (options_.CompressDirectory) deflater.emplace(output_, options_.Level);
  for (const TZLBEntry& entry : entries_) {
    if (deflater) {
      deflater->Write(entry.Bytes);
    } else {
      output_.WriteBuffer(entry.Bytes.data(), entry.Bytes.size());
    }
  }
  if (deflater) deflater->Finish();
  const int64_t dataEnd = CurrentOffset();

  // Fields: the CRC of bytes 0..dataEnd-1 (members and directory), the entry count, the directory
  // offset and the directory-compressed flag.
  const TZLBTrailer trailer{StreamCrc32(output_, dataEnd), int32_t(entries_.size()), directoryOffset,
                            options_.CompressDirectory};
  // The trailer is written at dataEnd, which makes it the last 36 bytes.
  output_.SetPosition(dataEnd);
  output_.WriteBuffer(trailer.Encode());
}

}  // namespace nt
