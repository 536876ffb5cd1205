// A picture under construction: premultiplied RGBA floats over a design
// rectangle, painted by shaders sampled per pixel, written as a TGA file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nt::pictures {

// Premultiplied: r, g, b already multiplied by a.
struct TColor {
  float r = 0, g = 0, b = 0, a = 0;
};

// A straight colour with an opacity, premultiplied.
constexpr TColor Paint(float r, float g, float b, float a = 1) { return {r * a, g * a, b * a, a}; }
TColor Mix(const TColor& x, const TColor& y, float t);
TColor Scaled(const TColor& c, float k);  // all four channels
TColor Shade(const TColor& c, float k);   // the colour only: lit or darkened, as opaque as before
// c drawn over below.
TColor Over(const TColor& c, const TColor& below);

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float SmoothStep(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

struct TRect {
  float x0, y0, x1, y1;  // y up
};

// At a design point: the colour to lay over the picture there (transparent
// outside the shape).
using TShader = std::function<TColor(float x, float y)>;

class TCanvas {
 public:
  // width x height pixels covering `design` (y grows upwards), transparent.
  TCanvas(int width, int height, TRect design);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Design units per pixel, horizontally and vertically.
  float PixelWidth() const { return (design_.x1 - design_.x0) / float(width_); }
  float PixelHeight() const { return (design_.y1 - design_.y0) / float(height_); }

  // Lays the shader's colour over every pixel whose centre area meets `area`,
  // averaging samples x samples points per pixel (anti-aliasing).
  void Layer(const TRect& area, int samples, const TShader& shader);
  void Layer(int samples, const TShader& shader) { Layer(design_, samples, shader); }

  // Gives fully transparent pixels the colour of the nearest opaque parts, so
  // filtering an alpha texture shows no dark fringes.
  void BleedIntoTransparency();

  // Uncompressed TGA (type 2), bottom row first, 24 bits or, with alpha, 32.
  // A little noise below one step of 8 bits keeps gradients from banding.
  void WriteTga(const std::string& path, bool alpha) const;

 private:
  int width_, height_;
  TRect design_;
  std::vector<TColor> pixels_;  // top row first
};

}  // namespace nt::pictures
