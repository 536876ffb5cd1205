// Lists the chunks and node lists of a ".z3u" scene file, or prints the mesh
// the demo would take out of it for one object.
//   z3udump FILE [--object NAME]
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "render/exception.h"
#include "scene_listing.h"

int main(int argc, char** argv) {
  const std::string_view usage = "usage: z3udump FILE [--object NAME]\n";
  if (argc != 2 && !(argc == 4 && std::string_view(argv[2]) == "--object")) {
    std::fputs(usage.data(), stderr);
    return 2;
  }
  try {
    if (argc == 2) {
      nt::z3udump::ListScene(argv[1]);
      return 0;
    }
    return nt::z3udump::PrintObject(argv[1], argv[3]) ? 0 : 1;
  } catch (const std::exception& e) {
    nt::PrintFailure("z3udump", e);
    return 1;
  }
}
