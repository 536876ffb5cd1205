#include <cmath>

#include "noise.h"
#include "pictures.h"

namespace nt::pictures {
namespace {

struct TDirection {
  float x, y, z;
};

TColor Add(const TColor& a, const TColor& b, float k) {
  return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k, a.a};
}

// What a mirror sees in direction r (eye space: y up, z towards the viewer).
TColor Environment(const TDirection& r) {
  const TColor horizon = Paint(1.0f, 0.64f, 0.58f);
  TColor c;
  if (r.y > 0) {
    c = Mix(horizon, Paint(0.09f, 0.14f, 0.46f), SmoothStep(0.0f, 0.75f, r.y));
    const float cloud = Fbm(r.x / (r.y + 0.15f) * 1.6f, r.z / (r.y + 0.15f) * 0.7f, 5, 5);
    c = Mix(c, Paint(1.0f, 0.86f, 0.92f), 0.6f * SmoothStep(0.55f, 0.8f, cloud) * SmoothStep(0.02f, 0.25f, r.y));
  } else {
    // A tiled floor one unit below, fading into the haze.
    const float k = -1 / std::min(r.y, -1e-4f);
    const float fx = r.x * k * 0.9f, fz = r.z * k * 0.9f;
    const bool odd = (int(std::floor(fx)) + int(std::floor(fz))) & 1;
    const TColor tile = odd ? Paint(0.50f, 0.16f, 0.42f) : Paint(0.10f, 0.04f, 0.16f);
    const float haze = 1 - std::exp(-k * 0.3f);
    c = Mix(tile, Mix(horizon, Paint(0.35f, 0.15f, 0.35f), 0.5f), haze);
  }
  // The sun, high on the left behind the viewer, and its glow.
  const TDirection sun{-0.55f, 0.55f, 0.63f};
  const float s = std::max(0.0f, r.x * sun.x + r.y * sun.y + r.z * sun.z);
  c = Add(c, Paint(1.0f, 0.9f, 0.7f), 4 * std::pow(s, 400.0f) + 0.35f * std::pow(s, 12.0f));
  // A tall window behind the viewer, slightly to the right.
  if (r.z > 0.2f) {
    const float wx = r.x / r.z - 0.32f, wy = r.y / r.z - 0.12f;
    if (std::abs(wx) < 0.22f && std::abs(wy) < 0.34f) {
      const bool bar = std::abs(wx) < 0.012f || std::abs(wy) < 0.012f;
      c = bar ? Paint(0.15f, 0.08f, 0.12f) : Add(c, Paint(1.0f, 1.0f, 0.95f), 1.4f);
    }
  }
  return Paint(std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f));
}

}  // namespace

TCanvas PaintEnvironment() {
  TCanvas canvas(256, 256, {-1, -1, 1, 1});
  canvas.Layer(3, [](float x, float y) {
    // The sphere map: the point (x, y) of a mirror ball seen from the front.
    const float r2 = x * x + y * y;
    if (r2 >= 1) {
      const float n = std::sqrt(r2);
      return Environment({x / n * 0.2f, y / n * 0.2f, -0.98f});
    }
    const float nz = std::sqrt(1 - r2);
    return Environment({2 * nz * x, 2 * nz * y, 2 * nz * nz - 1});
  });
  return canvas;
}

}  // namespace nt::pictures
