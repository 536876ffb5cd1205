/*
 * Implements "datpack create". Create reads --store, --compress-directory and --level into the
 * write options. It then checks that every input is a regular file whose lower-cased file-name
 * part no other input shares. WriteArchive streams each file through the archive writer into
 * OUT.dat.partial. Only after that succeeds is the partial file renamed to OUT.dat; any exception
 * removes the partial file and is rethrown.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commands.h"
#include "progress_bar.h"
#include "base/exception.h"
#include "resources/archive_writer.h"
#include "resources/file_name.h"

namespace nt::datpack {

namespace {

struct TCreateRequest {
  TZLBWriteOptions Options;
  std::string Output;
  std::vector<std::string> Files;
};

// nullopt unless a single digit.
std::optional<int> Level(const std::string& text) {
  // "7" gives 7, while "10", "" and "a" give nullopt.
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
  return text[0] - '0';
}

// Members are found by file-name part, so two inputs with the same one would
// hide each other.
void CheckInputs(const std::vector<std::string>& files) {
  std::set<std::string> seen;
  for (const std::string& file : files) {
    if (!std::filesystem::is_regular_file(file)) throw Exception("Not a regular file: " + file);
    // Names are compared in lower case, so "Logo.TGA" and "dir/logo.tga" clash.
    if (!seen.insert(LowerCase(ExtractFileName(file))).second) {
      throw Exception("Two inputs share the member name " + std::string(ExtractFileName(file)));
    }
  }
}

void WriteArchive(const TCreateRequest& request, const std::string& path) {
  TProgressBar bar;
  TFileStream output(path, TFileMode::Create);
  TZLBArchiveWriter writer(output, request.Options);
  for (size_t i = 0; i < request.Files.size(); ++i) {
    const std::string& file = request.Files[i];
    // The percentage counts files already begun, using integer division: three files show 0, 33
    // and 66.
    bar.Show("Adding " + std::string(ExtractFileName(file)), int(i * 100 / request.Files.size()));
    TFileStream input(file, TFileMode::Read);
    writer.Add(file, input);
  }
  writer.Finish();
}

int Create(const cli::TCommandLine& line) {
  const cli::TArguments& args = line.Arguments();
  TCreateRequest request;
  request.Options.Store = args.Has("store");
  request.Options.CompressDirectory = args.Has("compress-directory");
  if (const auto text = args.Value("level")) {
    const auto level = Level(*text);
    if (!level) return line.UsageError("--level takes a digit 0-9, not \"" + *text + "\"");
    request.Options.Level = *level;
  }
  // minOperands of 1 makes front() valid. With only OUT.dat given, Files is empty and the archive
  // is written with no members.
  request.Output = args.operands.front();
  request.Files.assign(args.operands.begin() + 1, args.operands.end());
  CheckInputs(request.Files);
  // Built aside and renamed, so a failed run never leaves a half archive.
  const std::string partial = request.Output + ".partial";
  try {
    WriteArchive(request, partial);
    std::filesystem::rename(partial, request.Output);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
  return 0;
}

}  // namespace

const TCommand kCreateCommand{
    "create",
    {.name = "datpack create",
     .synopsis = {"[--store] [--level 0-9] [--compress-directory] OUT.dat FILE..."},
     .description = "Packs the files into a new archive OUT.dat, each under its file name.",
     .options = {{"store", "", "keep the members as they are, not deflated"},
                 {"level", "0-9", "zlib level of the deflated members, 0 fastest to 9 smallest"},
                 {"compress-directory", "", "deflate the archive's directory too"}},
     .minOperands = 1},
    Create};

}  // namespace nt::datpack
