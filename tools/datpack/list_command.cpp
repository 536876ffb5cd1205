/*
 * Implements "datpack list". It opens the archive and prints one tab-separated line per member:
 * the uncompressed size, the CRC as eight hex digits, "stored" or "deflated", and the path plus
 * name with control characters masked.
 */
#include <cstdio>
#include <string>

#include "commands.h"
#include "member_names.h"
#include "resources/archive.h"

namespace nt::datpack {

namespace {

int List(const cli::TCommandLine& line) {
  const std::string& path = line.Arguments().operands.front();
  // An empty path is refused before Open, since the reader would take it for no archive at all.
  if (path.empty()) return line.UsageError(kEmptyArchiveName);
  TZLBArchive archive;
  archive.Open(path);
  for (int32_t i = 0; i < archive.EntryCount(); ++i) {
    const TZLBEntry entry = archive.GetEntry(i);
    std::printf("%d\t%08x\t%s\t%s\n", entry.UncompressedSize(), entry.Crc(),
                entry.Stored() ? "stored" : "deflated",
                Printable(entry.Path() + entry.Name()).c_str());
  }
  return 0;
}

}  // namespace

const TCommand kListCommand{"list",
                            {.name = "datpack list",
                             .synopsis = {"ARCHIVE"},
                             .description = "Prints one line per member: size, CRC, stored or deflated, name.",
                             .minOperands = 1,
                             .maxOperands = 1},
                            List};

}  // namespace nt::datpack
