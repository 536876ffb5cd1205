// Lists the chunks and node lists of a ".z3u" scene file, or prints the mesh
// the demo would take out of it for one object.
#include <exception>

#include "base/command_line.h"
#include "base/exception.h"
#include "scene_listing.h"

int main(int argc, char** argv) {
  nt::cli::TCommandLine line({.name = "z3udump",
                              .synopsis = {"FILE [--object NAME]"},
                              .description = "Lists the chunks and node lists of the scene file FILE (\".z3u\"), or prints\n"
                                             "the mesh the demo takes out of it for one object.",
                              .options = {{"object", "NAME", "print the mesh of the object NAME"}},
                              .minOperands = 1,
                              .maxOperands = 1});
  if (const auto status = line.Parse(argc, argv)) return *status;
  const nt::cli::TArguments& args = line.Arguments();
  try {
    if (const auto object = args.Value("object")) return nt::z3udump::PrintObject(args.operands[0], *object) ? 0 : 1;
    nt::z3udump::ListScene(args.operands[0]);
    return 0;
  } catch (const std::exception& e) {
    nt::PrintFailure("z3udump", e);
    return 1;
  }
}
