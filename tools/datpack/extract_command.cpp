/*
 * Implements "datpack extract". It opens the archive with CRC checking and a progress bar, then
 * finds the member by name. The output name comes from --out, or else from LocalFileName applied
 * to the member's name. The member is extracted into memory, and only then is the output file
 * created.
 */
#include <string>

#include "commands.h"
#include "member_names.h"
#include "progress_bar.h"
#include "base/exception.h"
#include "resources/archive.h"

namespace nt::datpack {

namespace {

int Extract(const cli::TCommandLine& line) {
  const cli::TArguments& args = line.Arguments();
  // minOperands and maxOperands of 2 make both operand indices valid.
  const std::string& name = args.operands[1];
  if (args.operands[0].empty()) return line.UsageError(kEmptyArchiveName);
  TProgressBar bar;
  TZLBArchive archive;
  archive.CheckCRC = true;
  archive.OnProgress = [&bar](const std::string& status, int percent) { bar.Show(status, percent); };
  archive.Open(args.operands[0]);
  const int32_t index = archive.Find(name);
  // A negative index from Find means no match. The name is shown with its control characters
  // masked.
  if (index < 0) throw Exception("No member named " + Printable(name));
  const auto named = args.Value("out");
  const std::string output = named ? *named : LocalFileName(archive.GetEntry(index).Name());

  // Extracted whole before the file is created, so a damaged member leaves no file.
  TMemoryStream member;
  archive.Extract(index, member);
  TFileStream file(output, TFileMode::Create);
  file.WriteBuffer(member.Data(), size_t(member.Size()));
  return 0;
}

}  // namespace

const TCommand kExtractCommand{
    "extract",
    {.name = "datpack extract",
     .synopsis = {"ARCHIVE NAME [-o FILE]"},
     .description = "Writes the member NAME (found whatever its path and letter case) to a file of its own name.",
     .options = {{"out", "FILE", "write it to FILE instead", 'o'}},
     .minOperands = 2,
     .maxOperands = 2},
    Extract};

}  // namespace nt::datpack
