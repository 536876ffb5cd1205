#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "commands.h"
#include "progress_bar.h"
#include "render/exception.h"
#include "resources/archive_writer.h"
#include "resources/file_name.h"

namespace nt::datpack {

namespace {

struct TCreateRequest {
  TZLBWriteOptions Options;
  std::string Output;
  std::vector<std::string> Files;
};

int ParseLevel(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
    throw TUsageError("--level takes a digit 0-9, not \"" + text + "\"");
  }
  return text[0] - '0';
}

TCreateRequest ParseCreate(TArguments args) {
  TCreateRequest request;
  size_t i = 0;
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    if (args[i] == "--store") {
      request.Options.Store = true;
    } else if (args[i] == "--compress-directory") {
      request.Options.CompressDirectory = true;
    } else if (args[i] == "--level" && i + 1 < args.size()) {
      request.Options.Level = ParseLevel(args[++i]);
    } else {
      throw TUsageError("create: unknown or incomplete option \"" + args[i] + "\"");
    }
  }
  if (i == args.size()) throw TUsageError("create: missing OUT.dat");
  request.Output = args[i];
  request.Files.assign(args.begin() + std::ptrdiff_t(i) + 1, args.end());
  return request;
}

// Members are found by file-name part, so two inputs with the same one would
// hide each other.
void CheckInputs(const std::vector<std::string>& files) {
  std::set<std::string> seen;
  for (const std::string& file : files) {
    if (!std::filesystem::is_regular_file(file)) throw Exception("Not a regular file: " + file);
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
    bar.Show("Adding " + std::string(ExtractFileName(file)), int(i * 100 / request.Files.size()));
    TFileStream input(file, TFileMode::Read);
    writer.Add(file, input);
  }
  writer.Finish();
}

}  // namespace

int CreateCommand(TArguments args) {
  const TCreateRequest request = ParseCreate(args);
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

}  // namespace nt::datpack
