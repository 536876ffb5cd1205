// Texture maps: a picture held as pixels, and the OpenGL texture made from it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <GL/gl.h>

#include "scene/scene_node.h"

namespace nt {

class TgrTexmap : public TgrTree {
 public:
  using TgrTree::TgrTree;
  ~TgrTexmap() override;

  // Loads a picture file (TGA, else JPEG) through the data-file streams. A size
  // that is not a power of two is raised to the next one; a requested width or
  // height above 0 replaces the computed one; the picture is stretched to fit.
  // Rows stay top row first. Any failure leaves the previous pixels in place.
  void LoadFromFile(std::string_view path, int32_t width, int32_t height);

  // Makes the OpenGL texture once (later calls keep it) and uploads the pixels.
  virtual void Prepare(bool mipmaps) = 0;

  uint32_t TextureName = 0;
  bool LinearFiltering = false;
  bool Repeat = false;
  bool Mipmaps = false;
  int32_t Width = 0;
  int32_t Height = 0;
  uint8_t BitsPerPixel = 0;
  std::vector<uint8_t> Pixels;
  GLenum PixelFormat = 0;  // GL_ALPHA, GL_RGB or GL_RGBA; 0 when unknown

 protected:
  // "TXTR": pixels embedded in the chunk, or the name of a picture file.
  void ReadBody(TByteReader& body) override;
  // True when the pixel buffer holds Width x Height pixels of PixelFormat.
  bool PixelsComplete() const;
};

class TgrTexMap2d : public TgrTexmap {
 public:
  using TgrTexmap::TgrTexmap;

  void Action() override;
  void Undo() override;
  void Prepare(bool mipmaps) override;

 private:
  void DrawTexture();
};

}  // namespace nt
