// Builds the closing scene's still life and writes it as a ".z3u" scene file.
//   make_tv_scene OUTPUT
#include <cstdio>
#include <exception>

#include "scene_file.h"

int main(int argc, char** argv) {
  using namespace nt::scene;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_tv_scene OUTPUT\n");
    return 2;
  }
  try {
    const auto objects = MakeStillLife();
    WriteScene(argv[1], objects);
    CheckScene(argv[1], objects);
    int triangles = 0;
    for (const auto& o : objects) triangles += o.mesh.TriangleCount();
    std::printf("make_tv_scene: %zu objects, %d triangles\n", objects.size(), triangles);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_tv_scene: %s\n", e.what());
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
