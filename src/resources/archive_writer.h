// Writes ".dat" archives: members named by their file-name part with empty
// paths, each compressed with zlib or stored, then the directory and trailer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "resources/archive_entry.h"
#include "resources/stream.h"

namespace nt {

struct TZLBWriteOptions {
  bool Store = false;                // members as they are, stored flag set
  int Level = 6;                     // zlib level 0..9 for compressed members
  bool CompressDirectory = false;    // the directory as one zlib stream
};

class TZLBArchiveWriter {
 public:
  // Writes to output from its current position on; output must start empty.
  TZLBArchiveWriter(TStream& output, TZLBWriteOptions options);

  // Appends the rest of source as the member named by the file-name part of name.
  void Add(std::string_view name, TStream& source);
  // Writes directory and trailer. No member may be added afterwards.
  void Finish();

 private:
  int32_t CurrentOffset();

  TStream& output_;
  TZLBWriteOptions options_;
  std::vector<TZLBEntry> entries_;
  bool finished_ = false;
};

}  // namespace nt
