#include <cmath>

#include "orchid.h"
#include "pictures.h"

namespace nt::pictures {

// The screen shows the middle of this picture, about x in [-0.6, 0.6] and
// y in [-0.44, 0.44]; the rest is seen only while the camera turns.
TCanvas PaintTelevision() {
  TCanvas canvas(256, 256, {-1, -1, 1, 1});
  canvas.Layer(1, [](float x, float y) {
    const float d = std::hypot(x / 0.6f, y / 0.44f);
    TColor c = Mix(Paint(0.55f, 1.0f, 1.0f), Paint(0.10f, 0.35f, 0.85f), SmoothStep(0.0f, 1.1f, d));
    const float rays = 0.5f + 0.5f * std::cos(14 * std::atan2(y, x));
    return Mix(c, Paint(0.6f, 0.8f, 1.0f), 0.3f * rays * SmoothStep(0.15f, 0.7f, d));
  });
  TOrchid bloom;
  bloom.size = 0.36f;
  bloom.y = -0.03f;
  bloom.colors = MagentaOrchid();
  bloom.colors.petal = Paint(1.0f, 0.45f, 0.9f);
  PaintOrchidShadow(canvas, bloom, 0.02f, -0.03f, 0.35f);
  PaintOrchid(canvas, bloom);
  // Scan lines of the picture tube.
  const float pixel = canvas.PixelHeight();
  canvas.Layer(1, [&](float, float y) {
    const bool dark = int(std::floor((1 - y) / pixel / 2)) % 2 == 1;
    return Paint(0, 0, 0, dark ? 0.25f : 0.0f);
  });
  return canvas;
}

TCanvas PaintEmblem() {
  TCanvas canvas(256, 256, {-1, -1, 1, 1});
  canvas.Layer(1, [](float x, float y) {
    const float d = std::hypot(x, y);
    const float rings = 0.5f + 0.5f * std::cos(d * 28);
    TColor c = Mix(Paint(0.55f, 0.18f, 0.55f), Paint(0.05f, 0.02f, 0.12f), SmoothStep(0.0f, 1.2f, d));
    return Mix(c, Paint(0.3f, 0.1f, 0.4f), 0.2f * rings);
  });
  TOrchid bloom;
  bloom.size = 0.62f;
  bloom.angle = 0.15f;
  bloom.colors = WhiteOrchid();
  PaintOrchidShadow(canvas, bloom, 0.05f, -0.07f, 0.5f);
  PaintOrchid(canvas, bloom);
  return canvas;
}

}  // namespace nt::pictures
