#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures.h"

namespace nt::pictures {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfWidth = 4.0f / 3, kHalfHeight = 1.0f;
constexpr float kBand = 0.19f;       // width of the moulding
constexpr float kRelief = 0.055f;     // design units of height per unit of the profile
constexpr float kShadow = 0.06f;      // the frame's shadow inside the opening

float Bump(float t, float centre, float radius) {
  const float d = (t - centre) / radius;
  return d * d < 1 ? std::sqrt(1 - d * d) : 0;
}

// The rosettes in the corners, as distance from their centre and rim radius.
void Rosette(float x, float y, float& rho, float& rim, float& theta) {
  const float cx = kHalfWidth - 0.58f * kBand, cy = kHalfHeight - 0.58f * kBand;
  const float rx = std::abs(x) - cx, ry = std::abs(y) - cy;
  rho = std::hypot(rx, ry);
  theta = std::atan2(ry, rx);
  rim = 0.56f * kBand * (0.86f + 0.14f * std::cos(8 * theta));
}

bool Inside(float x, float y) {
  const float d = std::min(kHalfWidth - std::abs(x), kHalfHeight - std::abs(y));
  float rho, rim, theta;
  Rosette(x, y, rho, rim, theta);
  return d < kBand || rho < rim;
}

// Height of the moulding (0..~1.2) at a point of the band.
float Height(float x, float y) {
  const float dx = kHalfWidth - std::abs(x), dy = kHalfHeight - std::abs(y);
  const float d = std::min(dx, dy);
  const float t = d / kBand;  // 0 at the outer edge, 1 at the opening
  // Distance along the moulding, for the repeating ornaments.
  const float along = dx < dy ? y : x;

  float h = 0.55f * SmoothStep(0.0f, 0.10f, t);                          // outer bevel
  h += 0.10f * Bump(t, 0.16f, 0.05f);                                     // fillet
  h -= 0.22f * Bump(t, 0.30f, 0.09f);                                     // cove
  const float period = 0.048f;
  const float a = (along / period - std::floor(along / period) - 0.5f) * period;
  const float b = (t - 0.47f) * kBand;
  const float bead = std::hypot(a, b) / (0.36f * period);
  h += 0.28f * (bead < 1 ? std::sqrt(1 - bead * bead) : 0);               // bead row
  const float rope = 0.5f + 0.5f * std::sin(2 * kPi * (along / 0.062f + t * 2.2f));
  h += Bump(t, 0.71f, 0.12f) * (0.34f + 0.16f * rope);                    // twisted torus
  h -= 0.35f * SmoothStep(0.86f, 1.0f, t);                                // sight edge

  // Rosettes in the corners, shell medallions in the middles of the sides.
  float rho, rim, theta;
  Rosette(x, y, rho, rim, theta);
  if (rho < rim) {
    // Eight rounded petals round a boss.
    const float q = rho / rim;
    const float petals = 0.75f + 0.35f * std::sqrt(1 - q * q) * (0.8f + 0.2f * std::cos(8 * theta));
    const float boss = 0.5f * Bump(q, 0.0f, 0.32f);
    const float ring = 0.12f * Bump(q, 0.42f, 0.08f);
    h = std::max(h, petals + boss + ring);
  }
  // Oval cabochons in the middles of the sides, set in a beaded ring.
  const bool onSide = dx < dy;
  const float mx = onSide ? y : x;
  const float my = d - 0.5f * kBand;
  const float q = std::hypot(mx / (0.75f * kBand), my / (0.42f * kBand));
  if (q < 1) {
    const float stone = q < 0.72f ? 0.85f + 0.45f * std::sqrt(1 - (q / 0.72f) * (q / 0.72f)) : 0.0f;
    const float beads = 0.7f + 0.2f * (0.5f + 0.5f * std::cos(22 * std::atan2(my / 0.42f, mx / 0.75f)));
    h = std::max(h, q < 0.72f ? stone : beads * Bump(q, 0.86f, 0.14f) + 0.55f);
  }
  return h;
}

TColor Gilt(float x, float y, float pixel) {
  const float e = pixel * 0.75f;
  const float hx = (Height(x + e, y) - Height(x - e, y)) / (2 * e) * kRelief;
  const float hy = (Height(x, y + e) - Height(x, y - e)) / (2 * e) * kRelief;
  const float h = Height(x, y);
  float nx = -hx, ny = -hy, nz = 1;
  const float n = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= n, ny /= n, nz /= n;
  const float lx = -0.45f, ly = 0.6f, lz = 0.66f;  // light from the upper left
  const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
  const float hxv = lx, hyv = ly, hzv = lz + 1;  // half vector with the viewer in front
  const float hn = std::sqrt(hxv * hxv + hyv * hyv + hzv * hzv);
  const float specular = std::pow(std::max(0.0f, (nx * hxv + ny * hyv + nz * hzv) / hn), 38.0f);
  // The metal mirrors a warm room: brighter above, dark below.
  const float ry = 2 * nz * ny;
  const float room = 0.35f + 0.65f * SmoothStep(-0.6f, 0.8f, ry);
  const float hollow = 0.55f + 0.45f * Clamp01(h / 0.9f);
  const float k = hollow * (0.18f + 0.55f * diffuse + 0.45f * room);
  return Paint(std::min(1.0f, 0.95f * k + 0.95f * specular), std::min(1.0f, 0.72f * k + 0.85f * specular),
               std::min(1.0f, 0.34f * k + 0.6f * specular));
}

}  // namespace

TCanvas PaintFrame() {
  TCanvas canvas(512, 512, {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight});
  const float pixel = canvas.PixelHeight();
  canvas.Layer(2, [&](float x, float y) {
    const float d = std::min(kHalfWidth - std::abs(x), kHalfHeight - std::abs(y));
    if (Inside(x, y)) return Gilt(x, y, pixel);
    const float s = 1 - Clamp01((d - kBand) / kShadow);
    return Paint(0.03f, 0.0f, 0.05f, 0.55f * s * s);
  });
  canvas.BleedIntoTransparency();
  return canvas;
}

}  // namespace nt::pictures
