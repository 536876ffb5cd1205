// Small scene files and pictures for tests, built in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/stream.h"
#include "scene/loader.h"
#include "scene/scene_writer.h"

namespace nt::test {

// One triangle (0,0,0), (1,0,0), (0,1,0) with normals (0, 0, 1), indices 0 1 2.
inline TMeshChunk TriangleMesh(int32_t id, std::string name, int32_t parentId = 0) {
  TMeshChunk mesh;
  mesh.Object = {id, parentId, std::move(name)};
  mesh.Vertices = {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1};
  mesh.Indices = {0, 1, 2};
  return mesh;
}

// A scene file in memory, written chunk by chunk.
class TSceneBytes {
 public:
  template <class TChunk>
  TSceneBytes& Add(const TChunk& chunk) {
    TSceneWriter(stream_).Write(chunk);
    return *this;
  }
  TSceneBytes& Raw(const std::vector<uint8_t>& bytes) {
    stream_.WriteBuffer(bytes.data(), bytes.size());
    return *this;
  }
  TMemoryStream& Stream() {
    stream_.SetPosition(0);
    return stream_;
  }
  std::string Bytes() {
    return std::string(reinterpret_cast<const char*>(stream_.Data()), size_t(stream_.Size()));
  }

 private:
  TMemoryStream stream_;
};

// A loader with the standard classes that has read the bytes.
inline void LoadScene(TgrLoader& loader, TSceneBytes& bytes) {
  loader.RegisterStandardClasses();
  loader.LoadFromStream(bytes.Stream());
}

// An uncompressed TGA (type 2, bottom row first); pixels given top row first
// as B, G, R(, A) bytes.
inline std::string TgaBytes(int width, int height, int bitsPerPixel, const std::vector<uint8_t>& topFirst) {
  std::string tga(18, '\0');
  tga[2] = 2;
  tga[12] = char(width), tga[13] = char(width >> 8), tga[14] = char(height), tga[15] = char(height >> 8);
  tga[16] = char(bitsPerPixel);
  const size_t row = size_t(width) * size_t(bitsPerPixel / 8);
  for (int y = height - 1; y >= 0; --y) tga.append(topFirst.begin() + ptrdiff_t(row * size_t(y)),
                                                  topFirst.begin() + ptrdiff_t(row * size_t(y + 1)));
  return tga;
}

}  // namespace nt::test
