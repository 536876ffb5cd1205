// Reader of ".dat" archives: zlib-compressed or stored members, a directory of
// 532-byte entries and a 36-byte trailer carrying the CRC-32 of the rest.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/archive_entry.h"
#include "resources/stream.h"

namespace nt {

enum TFileCompressionLevel : uint8_t { fcNone, fcFastest, fcDefault, fcMaximum };

// The trailer at the last 36 bytes of an archive.
struct TZLBTrailer {
  static constexpr size_t Size = 36;
  uint32_t Crc = 0;
  int32_t EntryCount = 0;
  int32_t DirectoryOffset = 0;
  bool DirectoryCompressed = false;

  static TZLBTrailer Decode(std::span<const uint8_t, Size> bytes);
  std::array<uint8_t, Size> Encode() const;  // the bytes no reader uses are zero
};

class TZLBArchive {
 public:
  using TArchiveOpenedEvent = std::function<void(TZLBArchive& sender)>;
  using TStreamExtractedEvent = std::function<void(const std::string& pathAndName)>;
  using TProgressEvent = std::function<void(const std::string& status, int percent)>;

  TZLBArchive() = default;
  ~TZLBArchive();
  TZLBArchive(const TZLBArchive&) = delete;
  TZLBArchive& operator=(const TZLBArchive&) = delete;

  // Properties. Only CheckCRC and SavePaths change reading; the others
  // describe how archives are written.
  TFileCompressionLevel CompressionLevel = fcDefault;
  bool ExtractWithPath = false;
  bool CheckCRC = false;
  bool SavePaths = false;
  bool RecursePaths = false;
  TArchiveOpenedEvent OnArchiveOpened;
  TStreamExtractedEvent OnStreamExtracted;
  TProgressEvent OnProgress;

  // Closes the current archive, then reads the directory of fileName.
  // An empty name leaves the archive closed and returns false.
  bool Open(std::string_view fileName);
  // Closes the current archive, then reads the directory of the archive that
  // `bytes` hold; the archive keeps them to extract from, and has no file name.
  void OpenFromMemory(std::vector<uint8_t> bytes);
  void Close();

  const std::string& FileName() const { return fileName_; }
  const TZLBTrailer& Trailer() const { return trailer_; }
  int32_t EntryCount() const { return int32_t(entries_.size()); }
  TZLBEntry GetEntry(int32_t index) const;
  // Index of the first member whose path + name equals the key, ignoring case; -1 if none.
  int32_t Find(std::string_view name) const;
  // Appends the member's uncompressed bytes to destination.
  void Extract(int32_t index, TStream& destination);

 private:
  void ReadDirectory(TStream& file);
  void ReadEntries(std::span<const uint8_t> directory, int32_t count);
  std::vector<uint8_t> InflateDirectory(TStream& file, int64_t available, int64_t directoryBytes);
  // Writes the member to destination; returns its CRC-32 when CheckCRC is set.
  uint32_t CopyMember(int32_t index, const TZLBEntry& entry, TStream& file, TStream& destination);
  void CheckIndex(int32_t index) const;
  void CheckOpen() const;
  void ReportProgress(int64_t done);
  void ReportIdle();

  std::string fileName_;
  std::optional<TMemoryStream> memory_;  // the archive's bytes when opened from memory
  TZLBTrailer trailer_;
  std::vector<TZLBEntry> entries_;
  std::string status_;
  int64_t progressTotal_ = 0;
  bool destroying_ = false;
};

}  // namespace nt
