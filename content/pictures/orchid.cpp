#include "orchid.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace nt::pictures {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct TPetal {
  float direction;  // degrees in the blossom's frame, 90 = up
  float length;     // x size
  float width;      // x size, at the widest point
  float widestAt;   // 0..1 along the petal
  float ruffle;     // edge waviness
  int kind;         // 0 sepal, 1 petal, 2 lip lobe, 3 side lobe
};

// Back to front: dorsal and lateral sepals, the two petals, the lip's side lobes and mid lobe.
constexpr std::array<TPetal, 8> kParts = {{
    {90, 0.98f, 0.44f, 0.58f, 0.02f, 0},
    {220, 0.92f, 0.42f, 0.58f, 0.02f, 0},
    {320, 0.92f, 0.42f, 0.58f, 0.02f, 0},
    {165, 0.92f, 0.98f, 0.64f, 0.03f, 1},
    {15, 0.92f, 0.98f, 0.64f, 0.03f, 1},
    {232, 0.34f, 0.20f, 0.6f, 0.0f, 3},
    {308, 0.34f, 0.20f, 0.6f, 0.0f, 3},
    {270, 0.56f, 0.30f, 0.7f, 0.05f, 2},
}};

// Where a point lies on a petal: u along it (0 base, 1 tip), v across (-1..1
// at the edge), margin = design units inside the outline (negative outside).
struct TPetalPoint {
  float u, v, margin;
};

std::optional<TPetalPoint> OnPetal(const TOrchid& o, const TPetal& p, float lx, float ly, uint32_t seed) {
  const float a = p.direction * kPi / 180;
  const float along = lx * std::cos(a) + ly * std::sin(a);
  const float across = -lx * std::sin(a) + ly * std::cos(a);
  const float length = p.length * o.size;
  const float u = along / length;
  if (u <= 0 || u >= 1) return std::nullopt;
  const float shapeExponent = std::log(0.5f) / std::log(p.widestAt);
  float half = 0.5f * p.width * o.size * std::pow(std::sin(kPi * std::pow(u, shapeExponent)), 0.7f);
  half *= 1 + p.ruffle * std::sin(u * 23 + float(seed % 7));
  return TPetalPoint{u, across / std::max(half, 1e-6f), half - std::abs(across)};
}

// The blossom's frame: centred, turned and squashed across.
void ToLocal(const TOrchid& o, float x, float y, float& lx, float& ly) {
  const float dx = x - o.x, dy = y - o.y;
  const float c = std::cos(-o.angle), s = std::sin(-o.angle);
  lx = (dx * c - dy * s) / o.squash;
  ly = dx * s + dy * c;
}

TColor PetalColor(const TOrchid& o, const TPetal& p, const TPetalPoint& at) {
  const TOrchidColors& k = o.colors;
  const float edge = std::abs(at.v);
  if (p.kind == 3) {  // side lobes: yellow with red freckles
    TColor c = Mix(k.throat, k.lip, SmoothStep(0.3f, 1.0f, at.u));
    const float freckle = SmoothStep(0.55f, 0.75f, std::sin(at.u * 40) * std::sin(at.v * 9));
    return Shade(Mix(c, k.vein, 0.6f * freckle), 0.9f + 0.1f * (1 - edge));
  }
  if (p.kind == 2) {  // mid lobe: throat, then the deep lip colour, lighter rim
    TColor c = Mix(k.throat, k.lip, SmoothStep(0.05f, 0.35f, at.u));
    c = Mix(c, k.petal, 0.35f * SmoothStep(0.7f, 1.0f, edge));
    const float stripes = SmoothStep(0.6f, 0.95f, std::cos(at.v * 11)) * (1 - at.u);
    return Shade(Mix(c, k.vein, 0.5f * stripes), 0.8f + 0.2f * (1 - edge * edge));
  }
  // Sepals and petals: deeper towards the heart, veins fanning out, a light rim.
  TColor c = Mix(k.heart, k.petal, SmoothStep(0.0f, 0.5f, at.u));
  const float fan = std::abs(std::sin(at.v * (p.kind == 1 ? 7.5f : 4.5f) * kPi * 0.5f));
  const float vein = (1 - SmoothStep(0.0f, 0.18f, fan)) * (0.55f - 0.4f * at.u);
  c = Mix(c, k.vein, std::max(vein, 0.0f));
  const float blush = std::pow(Clamp01(1 - at.u * 1.6f), 2.0f) * 0.5f;
  c = Mix(c, k.heart, blush);
  // Cupped petal: lit in the middle, a sheen line, darker just inside the rim.
  float light = 0.78f + 0.22f * (1 - edge * edge);
  light += 0.12f * std::exp(-std::pow((at.v + 0.35f) * 4, 2.0f)) * (1 - at.u);
  light *= 1 - 0.25f * SmoothStep(0.86f, 1.0f, edge);
  light *= 1 - 0.2f * SmoothStep(0.9f, 1.0f, at.u);
  return Shade(c, light);
}

}  // namespace

TOrchidColors MagentaOrchid() {
  return {Paint(0.96f, 0.42f, 0.80f), Paint(0.82f, 0.13f, 0.58f), Paint(0.62f, 0.05f, 0.42f),
          Paint(0.72f, 0.06f, 0.40f), Paint(1.00f, 0.82f, 0.25f), Paint(1.0f, 0.96f, 0.90f)};
}

TOrchidColors WhiteOrchid() {
  return {Paint(0.98f, 0.95f, 0.97f), Paint(0.96f, 0.72f, 0.86f), Paint(0.90f, 0.55f, 0.75f),
          Paint(0.85f, 0.20f, 0.50f), Paint(1.00f, 0.80f, 0.20f), Paint(1.0f, 1.0f, 0.95f)};
}

void PaintOrchidShadow(TCanvas& canvas, const TOrchid& o, float dx, float dy, float opacity) {
  TOrchid moved = o;
  moved.x += dx;
  moved.y += dy;
  const float r = o.size * 1.2f;
  const float soft = o.size * 0.12f;
  canvas.Layer({moved.x - r, moved.y - r, moved.x + r, moved.y + r}, 1, [&](float x, float y) {
    float lx, ly;
    ToLocal(moved, x, y, lx, ly);
    float best = -1e9f;
    for (size_t i = 0; i < 5; ++i) {
      if (const auto at = OnPetal(moved, kParts[i], lx, ly, o.seed)) best = std::max(best, at->margin);
    }
    const float a = opacity * SmoothStep(-soft, soft, best);
    return Paint(0.06f, 0.0f, 0.08f, a);
  });
}

void PaintOrchid(TCanvas& canvas, const TOrchid& o) {
  const float r = o.size * 1.05f;
  canvas.Layer({o.x - r, o.y - r, o.x + r, o.y + r}, 4, [&](float x, float y) {
    float lx, ly;
    ToLocal(o, x, y, lx, ly);
    // The column sits on top of everything.
    const float cx = lx / (0.075f * o.size), cy = (ly - 0.05f * o.size) / (0.11f * o.size);
    if (cx * cx + cy * cy < 1) {
      const float light = 0.8f + 0.2f * (1 - cx * cx) - 0.1f * cy;
      return Shade(o.colors.column, light);
    }
    for (size_t i = kParts.size(); i-- > 0;) {
      const auto at = OnPetal(o, kParts[i], lx, ly, o.seed);
      if (at && at->margin > 0) return PetalColor(o, kParts[i], *at);
    }
    return TColor{};
  });
}

void PaintBud(TCanvas& canvas, float x, float y, float length, float angle, const TOrchidColors& colors) {
  const float r = length;
  canvas.Layer({x - r, y - r, x + r, y + r}, 4, [&](float px, float py) {
    const float dx = px - x, dy = py - y;
    const float along = (dx * std::cos(angle) + dy * std::sin(angle)) / length;
    const float across = (-dx * std::sin(angle) + dy * std::cos(angle)) / (length * 0.36f);
    // An egg: fuller towards the tip.
    const float u = along * 0.5f + 0.5f;
    const float half = std::sqrt(std::max(0.0f, 1 - along * along)) * (0.8f + 0.25f * u);
    if (std::abs(across) >= half) return TColor{};
    const float v = across / std::max(half, 1e-6f);
    TColor c = Mix(Paint(0.35f, 0.55f, 0.22f), colors.heart, SmoothStep(0.2f, 0.9f, u));
    const float light = 0.7f + 0.3f * (1 - v * v) + 0.15f * std::exp(-std::pow((v + 0.4f) * 3, 2.0f));
    return Shade(c, light);
  });
}

}  // namespace nt::pictures
