/*
 * Reads the directory of a ".dat" archive from a file or from an in-memory copy, and extracts
 * members from it. Open or OpenFromMemory first closes any current archive. ReadDirectory then
 * checks the trailer's CRC-32 against the bytes before it, reads the directory (inflating it when
 * the trailer says so) and fills entries_. Extract reopens the file, or reuses the memory stream,
 * for each member, and CopyMember copies or inflates the member into the destination in 4096-byte
 * chunks. status_ and progressTotal_ are set before each long operation so ReportProgress can turn
 * a byte count into a percentage.
 */
#include "resources/archive.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/exception.h"
#include "resources/crc32.h"
#include "resources/file_name.h"
#include "resources/inflater.h"

namespace nt {

namespace {

// Chunk size for inflating the directory and copying members, and so also the step between
// progress reports.
constexpr size_t ChunkSize = 4096;

// Turns any failure to open into one message naming the file; both Open and Extract go through it.
std::unique_ptr<TFileStream> OpenArchiveFile(const std::string& fileName) {
  try {
    return std::make_unique<TFileStream>(fileName, TFileMode::Read);
  } catch (const std::exception&) {
    throw Exception(Format("Unable to open file (%s)", fileName.c_str()));
  }
}

// The lookup key: with saved paths the name's directory without its drive,
// then the file-name part.
std::string LookupKey(std::string_view name, bool withPath) {
  // Example: "C:\Data\Img.BMP" with paths gives "\data\img.bmp", with the drive and its colon
  // dropped; without paths it gives "img.bmp". Find compares this key with each entry's lowercased
  // path + name.
  std::string key;
  if (withPath) {
    std::string_view dir = ExtractFilePath(name);
    if (const size_t colon = dir.find(':'); colon != std::string_view::npos) {
      dir.remove_prefix(colon + 1);
    }
    key = dir;
  }
  key += ExtractFileName(name);
  return LowerCase(key);
}

}  // namespace

TZLBTrailer TZLBTrailer::Decode(std::span<const uint8_t, Size> bytes) {
  TByteReader fields(bytes);
  TZLBTrailer t;
  // Fields in order: CRC, entry count, 8 skipped bytes, directory offset and one flag byte, which
  // fill 21 of the 36 bytes; the rest is not read.
  t.Crc = fields.U32();
  t.EntryCount = fields.I32();
  fields.Skip(8);  // two fields no reader uses
  t.DirectoryOffset = fields.I32();
  t.DirectoryCompressed = fields.U8() != 0;
  return t;
}

std::array<uint8_t, TZLBTrailer::Size> TZLBTrailer::Encode() const {
  TByteWriter fields;
  fields.U32(Crc).I32(EntryCount).U32(0).U32(0).I32(DirectoryOffset).U8(DirectoryCompressed ? 1 : 0);
  // Zero-initialised, so the 15 bytes after the 21 written ones stay zero.
  std::array<uint8_t, Size> bytes{};
  std::ranges::copy(fields.Bytes(), bytes.begin());
  return bytes;
}

TZLBArchive::~TZLBArchive() {
  // Set before Close so the ReportIdle that Close makes sends no progress event during
  // destruction.
  destroying_ = true;
  Close();
}

bool TZLBArchive::Open(std::string_view fileName) {
  // Close runs first, so a failed open leaves the previous archive closed.
  Close();
  fileName_ = fileName;
  if (fileName_.empty()) return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName_, error)) throw Exception("Archive file not found");
  // The stream lives only while the directory is read; Extract opens the file again for each
  // member.
  const auto file = OpenArchiveFile(fileName_);
  ReadDirectory(*file);
  ReportIdle();
  return true;
}

void TZLBArchive::OpenFromMemory(std::vector<uint8_t> bytes) {
  Close();
  memory_.emplace(std::move(bytes));
  ReadDirectory(*memory_);
  ReportIdle();
}

void TZLBArchive::Close() {
  memory_.reset();
  entries_.clear();
  trailer_ = {};
  fileName_.clear();
  ReportIdle();
}

void TZLBArchive::ReadDirectory(TStream& file) {
  // The trailer is the last 36 bytes and the CRC covers everything before it. Example: a 1000-byte
  // archive has dataEnd 964, its CRC is computed over bytes 0..963 and the trailer is read from
  // 964. A stream shorter than 36 bytes counts as corrupted.
  const int64_t dataEnd = file.Size() - int64_t(TZLBTrailer::Size);
  bool intact = dataEnd >= 0;
  if (intact) {
    const uint32_t crc = StreamCrc32(file, dataEnd);
    std::array<uint8_t, TZLBTrailer::Size> raw;
    file.SetPosition(dataEnd);
    file.ReadBuffer(raw.data(), raw.size());
    trailer_ = TZLBTrailer::Decode(raw);
    intact = trailer_.Crc == crc;
  }
  // The state is reset here without Close, so no idle progress event is sent before the throw.
  if (!intact) {
    fileName_.clear();
    memory_.reset();
    trailer_ = {};
    throw Exception("The archive file appears to be corrupted");
  }

  try {
    const int64_t offset = trailer_.DirectoryOffset;
    const int64_t count = trailer_.EntryCount;
    // Trailer values are checked against the data area before any read or allocation. Every
    // failure in this block, these included, ends in Close and the single message "Unable to read
    // archive file list".
    if (count < 0 || offset < 0 || offset > dataEnd) throw Exception("Directory out of range");
    // Computed in 64 bits, so a count up to 2^31-1 times 532 cannot overflow.
    const int64_t directoryBytes = count * int64_t(TZLBEntry::Size);
    const int64_t available = dataEnd - offset;
    file.SetPosition(offset);
    std::vector<uint8_t> directory;
    if (trailer_.DirectoryCompressed) {
      if (!InflatableTo(available, directoryBytes)) throw Exception("Directory out of range");
      directory = InflateDirectory(file, available, directoryBytes);
    } else {
      if (directoryBytes > available) throw Exception("Directory out of range");
      directory.resize(size_t(directoryBytes));
      file.ReadBuffer(directory.data(), directory.size());
    }
    // At this point directory holds exactly count * 532 bytes, so each entry gets a full record.
    ReadEntries(directory, int32_t(count));
  } catch (const std::exception&) {
    Close();
    throw Exception("Unable to read archive file list");
  }
  // Reached only after a successful read.
  if (OnArchiveOpened) OnArchiveOpened(*this);
}

// The directory grows with what is inflated: a size the data cannot back is never allocated.
std::vector<uint8_t> TZLBArchive::InflateDirectory(TStream& file, int64_t available,
                                                   int64_t directoryBytes) {
  // Example: 10 entries make 5320 bytes, inflated as 4096 and then 1224, reporting 77% and then
  // 100%.
  status_ = "Extracting archive registry";
  std::vector<uint8_t> directory;
  progressTotal_ = directoryBytes;
  TInflater inflater(file, available);
  std::array<uint8_t, ChunkSize> chunk;
  for (int64_t done = 0; done < directoryBytes;) {
    const size_t want = size_t(std::min<int64_t>(directoryBytes - done, chunk.size()));
    // A short read means the compressed directory ends before the size the trailer implies.
    if (inflater.Read(chunk.data(), want) != want) throw Exception("Directory ends early");
    directory.insert(directory.end(), chunk.begin(), chunk.begin() + ptrdiff_t(want));
    done += int64_t(want);
    ReportProgress(done);
  }
  return directory;
}

void TZLBArchive::ReadEntries(std::span<const uint8_t> directory, int32_t count) {
  TByteReader entries(directory);
  // Entries are copied as raw 532-byte records; their fields are decoded only when accessed.
  entries_.resize(size_t(count));
  for (TZLBEntry& entry : entries_) std::ranges::copy(entries.Bytes(TZLBEntry::Size), entry.Bytes.begin());
}

TZLBEntry TZLBArchive::GetEntry(int32_t index) const {
  CheckIndex(index);
  return entries_[size_t(index)];
}

int32_t TZLBArchive::Find(std::string_view name) const {
  CheckOpen();
  const std::string key = LookupKey(name, SavePaths);
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Linear scan in which the first match wins when names repeat.
    if (LowerCase(entries_[i].Path() + entries_[i].Name()) == key) return int32_t(i);
  }
  return -1;
}

void TZLBArchive::Extract(int32_t index, TStream& destination) {
  CheckOpen();
  CheckIndex(index);
  const TZLBEntry entry = entries_[size_t(index)];
  // A file-backed archive is reopened on each call; an in-memory one reuses memory_, whose
  // position CopyMember moves.
  std::unique_ptr<TFileStream> file = memory_ ? nullptr : OpenArchiveFile(fileName_);
  TStream& source = file ? static_cast<TStream&>(*file) : *memory_;
  status_ = Format("Extracting %s", entry.Name().c_str());
  progressTotal_ = entry.UncompressedSize();
  const uint32_t crc = CopyMember(index, entry, source, destination);
  // The CRC is compared only after all bytes have gone to destination, so a mismatch throws with
  // the data already written.
  if (CheckCRC && crc != entry.Crc()) {
    throw Exception(Format("File (%d) failed CRC check", index));
  }
  // The archive file is closed before OnStreamExtracted runs.
  file.reset();
  if (OnStreamExtracted) OnStreamExtracted(entry.Path() + entry.Name());
  ReportIdle();
}

uint32_t TZLBArchive::CopyMember(int32_t index, const TZLBEntry& entry, TStream& file,
                                 TStream& destination) {
  // Every failure while locating or reading the member is reported as this one message naming the
  // index.
  const auto corrupt = [index] { return Exception(Format("File (%d) is corrupt", index)); };
  std::optional<TInflater> inflater;
  try {
    // Offsets are checked against the data area, which ends where the trailer begins.
    const int64_t dataEnd = file.Size() - int64_t(TZLBTrailer::Size);
    const int64_t offset = entry.DataOffset();
    const int64_t size = entry.UncompressedSize();
    const int64_t available = dataEnd - offset;
    // A declared size the member's bytes cannot supply is refused before any work.
    const bool fits = entry.Stored() ? size <= available : InflatableTo(available, size);
    if (offset < 0 || size < 0 || available < 0 || !fits) throw corrupt();
    file.SetPosition(offset);
    // A compressed member is read through an inflater limited to the bytes between its offset and
    // the trailer; a stored one is read straight from file.
    if (!entry.Stored()) inflater.emplace(file, available);
  } catch (const std::exception&) {
    throw corrupt();
  }

  std::array<uint8_t, ChunkSize> chunk;
  uint32_t crc = 0;
  int64_t done = 0;
  // Example: a 10000-byte member is read as 4096, 4096 and 1808 bytes; each chunk is written and,
  // with CheckCRC, added to the CRC.
  for (int64_t remaining = entry.UncompressedSize(); remaining > 0;) {
    const size_t want = size_t(std::min<int64_t>(remaining, chunk.size()));
    size_t got = 0;
    try {
      got = inflater ? inflater->Read(chunk.data(), want) : file.Read(chunk.data(), want);
    } catch (const std::exception&) {
      throw corrupt();
    }
    // A member shorter than its entry says is damaged, not merely short.
    if (got != want) throw corrupt();
    done += int64_t(got);
    ReportProgress(done);
    destination.WriteBuffer(chunk.data(), got);
    // Without CheckCRC the result stays 0.
    if (CheckCRC) crc = Crc32(crc, std::span(chunk).first(got));
    remaining -= int64_t(want);
  }
  return crc;
}

void TZLBArchive::CheckOpen() const {
  if (fileName_.empty() && !memory_) throw Exception("No archive is currently open");
}

void TZLBArchive::CheckIndex(int32_t index) const {
  if (index < 0 || index >= EntryCount()) throw Exception("Index out of bounds");
}

void TZLBArchive::ReportProgress(int64_t done) {
  // Nothing is reported while destroying or when the total is zero, which also avoids dividing by
  // zero for empty members.
  if (!OnProgress || destroying_ || progressTotal_ <= 0) return;
  // The percentage is rounded to the nearest integer: 1808 of 10000 gives 18.
  OnProgress(status_, int(std::lround(double(done) * 100.0 / double(progressTotal_))));
}

void TZLBArchive::ReportIdle() {
  // After Close, fileName_ is empty, so the idle report then carries an empty status.
  if (OnProgress && !destroying_) OnProgress(fileName_, 0);
}

}  // namespace nt
