#include <string>

#include "commands.h"
#include "member_names.h"
#include "progress_bar.h"
#include "render/exception.h"
#include "resources/archive.h"

namespace nt::datpack {

int ExtractCommand(TArguments args) {
  const bool named = args.size() == 4 && args[2] == "-o";
  if (!(args.size() == 2 || named) || args[0].empty()) {
    throw TUsageError("usage: datpack extract ARCHIVE NAME [-o FILE]");
  }
  TProgressBar bar;
  TZLBArchive archive;
  archive.CheckCRC = true;
  archive.OnProgress = [&bar](const std::string& status, int percent) { bar.Show(status, percent); };
  archive.Open(args[0]);
  const int32_t index = archive.Find(args[1]);
  if (index < 0) throw Exception("No member named " + Printable(args[1]));
  const std::string output = named ? args[3] : LocalFileName(archive.GetEntry(index).Name());

  // Extracted whole before the file is created, so a damaged member leaves no file.
  TMemoryStream member;
  archive.Extract(index, member);
  TFileStream file(output, TFileMode::Create);
  file.WriteBuffer(member.Data(), size_t(member.Size()));
  return 0;
}

}  // namespace nt::datpack
