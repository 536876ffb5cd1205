// Float pictures the finale picture is composed on.
#pragma once

#include <cstddef>
#include <vector>

namespace the_end {

// One channel, values 0..1 (coverage, glow strength).
struct TMask {
  int width = 0, height = 0;
  std::vector<float> values;

  TMask(int w, int h) : width(w), height(h), values(std::size_t(w) * std::size_t(h), 0.0f) {}
  float& At(int x, int y) { return values[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  float At(int x, int y) const { return values[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

struct TColor {
  float r = 0, g = 0, b = 0;
};

inline TColor Mix(TColor a, TColor b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Colour pictures, rows top first.
struct TPicture {
  int width = 0, height = 0;
  std::vector<TColor> pixels;

  TPicture(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h)) {}
  TColor& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  const TColor& At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

}  // namespace the_end
