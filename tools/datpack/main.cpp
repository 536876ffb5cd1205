// datpack: builds, lists, extracts from and verifies ".dat" archives.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "commands.h"
#include "render/exception.h"

namespace {

constexpr const char* Usage =
    "usage: datpack create [--store] [--level 0-9] [--compress-directory] OUT.dat FILE... | "
    "list ARCHIVE | extract ARCHIVE NAME [-o FILE] | verify ARCHIVE";

int Run(const std::vector<std::string>& words) {
  using namespace nt::datpack;
  if (words.empty()) throw TUsageError(Usage);
  const std::string& command = words[0];
  const TArguments args = TArguments(words).subspan(1);
  if (command == "create") return CreateCommand(args);
  if (command == "list") return ListCommand(args);
  if (command == "extract") return ExtractCommand(args);
  if (command == "verify") return VerifyCommand(args);
  throw TUsageError("unknown command \"" + command + "\"; " + Usage);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const nt::datpack::TUsageError& e) {
    std::fprintf(stderr, "datpack: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    nt::PrintFailure("datpack", e);
    return 1;
  }
}
