// Paints the closing scene's pictures into the directory given.
//   make_pictures OUTPUT_DIR
#include <cstdio>
#include <exception>
#include <string>

#include "pictures.h"

int main(int argc, char** argv) {
  using namespace nt::pictures;
  // Anything but exactly one argument prints the usage and exits with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  try {
    // Only the flowers and the frame, the two RGBA pictures, pass true here.
    PaintBackground().WriteTga(dir + "Plastic_orchids-background.tga", false);
    PaintFlowers().WriteTga(dir + "Plastic_orchids-flowers.tga", true);
    PaintFrame().WriteTga(dir + "Dizuvod orchidsFrames3_2.tga", true);
    PaintEnvironment().WriteTga(dir + "sphere.tga", false);
    PaintTelevision().WriteTga(dir + "sphere1.tga", false);
    PaintEmblem().WriteTga(dir + "1.tga", false);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
