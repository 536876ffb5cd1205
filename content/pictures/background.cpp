/*
 * Paints the 512x512 background over a 4:3 design area, 8/3 by 2 units. A first layer sets every
 * pixel, with one sample each, from a vertical gradient, a warm and a cool glow, two noise fields
 * and a vignette. Then 46 soft discs from a fixed-seed random sequence are laid over their
 * bounding squares with 2x2 samples each, so the result repeats run to run.
 */
#include <cmath>

#include "noise.h"
#include "pictures.h"

namespace nt::pictures {

TCanvas PaintBackground() {
  TCanvas canvas(512, 512, {-4.0f / 3, -1, 4.0f / 3, 1});
  canvas.Layer(1, [](float x, float y) {
    // t runs from 0 at the bottom edge (y = -1) to 1 at the top.
    const float t = (y + 1) / 2;
    TColor c = Mix(Paint(0.025f, 0.015f, 0.07f), Paint(0.11f, 0.045f, 0.19f), t);
    const float warm = std::exp(-((x + 0.25f) * (x + 0.25f) * 1.3f + (y - 0.35f) * (y - 0.35f) * 2.2f));
    const float cool = std::exp(-((x - 0.95f) * (x - 0.95f) * 2.0f + (y + 0.55f) * (y + 0.55f) * 3.0f));
    c = {c.r + 0.34f * warm + 0.01f * cool, c.g + 0.07f * warm + 0.13f * cool, c.b + 0.26f * warm + 0.17f * cool, 1};
    const float mist = Fbm(x * 2.1f + 3, y * 2.1f - 1, 5, 3);
    const float veil = Fbm(x * 0.9f - 7, y * 1.4f + 2, 4, 11);
    const float k = (0.72f + 0.55f * mist) * (0.85f + 0.3f * veil);
    // Darkens by up to half towards the edges; x is scaled by 0.78, so the falloff reaches further
    // sideways.
    const float vignette = 1 - 0.5f * SmoothStep(0.55f, 1.65f, std::hypot(x * 0.78f, y));
    return Paint(c.r * k * vignette, c.g * k * vignette, c.b * k * vignette);
  });

  // Out-of-focus lights: soft discs with a slightly brighter rim.
  TRandom random(2024);
  const TColor tints[] = {Paint(1.0f, 0.45f, 0.80f), Paint(0.65f, 0.40f, 1.0f), Paint(0.35f, 0.85f, 0.95f),
                          Paint(1.0f, 0.75f, 0.45f)};
  for (int k = 0; k < 46; ++k) {
    const float cx = random.Range(-1.35f, 1.35f), cy = random.Range(-1.0f, 1.0f);
    const float r = random.Range(0.025f, 0.15f);
    // Small discs (r < 0.06) get 1.6 times the opacity, so they are not lost.
    const float opacity = random.Range(0.03f, 0.16f) * (r < 0.06f ? 1.6f : 1.0f);
    const TColor tint = tints[k % 4];
    canvas.Layer({cx - r, cy - r, cx + r, cy + r}, 2, [&](float x, float y) {
      const float d = std::hypot(x - cx, y - cy) / r;
      // Opacity fades to zero between 0.86 and 1 of the radius and rises from 0.65 at the centre
      // to full near the rim.
      const float a = opacity * (1 - SmoothStep(0.86f, 1.0f, d)) * (0.65f + 0.35f * SmoothStep(0.5f, 0.95f, d));
      return Scaled(tint, a);
    });
  }
  return canvas;
}

}  // namespace nt::pictures
