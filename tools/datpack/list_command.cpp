#include <cstdio>

#include "commands.h"
#include "member_names.h"
#include "resources/archive.h"

namespace nt::datpack {

int ListCommand(TArguments args) {
  if (args.size() != 1 || args[0].empty()) throw TUsageError("usage: datpack list ARCHIVE");
  TZLBArchive archive;
  archive.Open(args[0]);
  for (int32_t i = 0; i < archive.EntryCount(); ++i) {
    const TZLBEntry entry = archive.GetEntry(i);
    std::printf("%d\t%08x\t%s\t%s\n", entry.UncompressedSize(), entry.Crc(),
                entry.Stored() ? "stored" : "deflated",
                Printable(entry.Path() + entry.Name()).c_str());
  }
  return 0;
}

}  // namespace nt::datpack
