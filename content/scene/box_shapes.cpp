#include <algorithm>
#include <cmath>
#include <numbers>

#include "math/geometry.h"
#include "shapes.h"

namespace nt::scene {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Axis(const TVec3f& v, int k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }
void SetAxis(TVec3f& v, int k, float value) { (k == 0 ? v.x : k == 1 ? v.y : v.z) = value; }

// Coordinates across one face of the expanded box: the fillet in equal angle
// steps, the flat part in one step, the other fillet.
std::vector<float> FaceCoordinates(float inner, float radius, int segments) {
  std::vector<float> c;
  for (int k = segments; k >= 0; --k) c.push_back(-inner - radius * std::tan(kPi / 4 * float(k) / float(segments)));
  for (int k = 0; k <= segments; ++k) c.push_back(inner + radius * std::tan(kPi / 4 * float(k) / float(segments)));
  return c;
}

// With an opening, its edges split the front's flat cell and the cell
// between them is left out.
TMeshBuilder Box(const TVec3f& half, float radius, int segments, const TOpening* front) {
  const TVec3f inner{half.x - radius, half.y - radius, half.z - radius};
  TMeshBuilder mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;  // for the front: a is z, b is x
      std::vector<float> ca = FaceCoordinates(Axis(inner, a), radius, segments);
      std::vector<float> cb = FaceCoordinates(Axis(inner, b), radius, segments);
      const bool open = front && axis == 1 && side < 0;
      if (open) {
        ca.insert(ca.begin() + segments + 1, {front->z0, front->z1});
        cb.insert(cb.begin() + segments + 1, {front->x0, front->x1});
      }
      const auto hole = [&](int i, int j) { return open && i == segments + 1 && j == segments + 1; };
      mesh.AddGrid(int(ca.size()) - 1, int(cb.size()) - 1, [&](int i, int j) {
        TVec3f q;
        SetAxis(q, axis, side * (Axis(inner, axis) + radius));
        SetAxis(q, a, ca[size_t(i)]);
        SetAxis(q, b, cb[size_t(j)]);
        const TVec3f core{std::clamp(q.x, -inner.x, inner.x), std::clamp(q.y, -inner.y, inner.y),
                          std::clamp(q.z, -inner.z, inner.z)};
        const TVec3f n = TVector::Normalize(TVector::Subtract(q, core));
        return TSurfacePoint{TVector::Add(core, {n.x * radius, n.y * radius, n.z * radius}), n};
      }, hole);
    }
  }
  if (front) {
    // A dark plate a little behind the opening, facing into the cabinet, hides the walls' insides.
    const float y = -half.y + 0.4f, margin = 0.3f;
    const auto corner = [&](float x, float z) { return TSurfacePoint{{x, y, z}, {0, 1, 0}}; };
    const TSurfacePoint a = corner(front->x0 - margin, front->z0 - margin), b = corner(front->x1 + margin, front->z0 - margin);
    const TSurfacePoint c = corner(front->x1 + margin, front->z1 + margin), d = corner(front->x0 - margin, front->z1 + margin);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
  }
  return mesh;
}

}  // namespace

TMeshBuilder ChamferBox(const TVec3f& half, float radius, int segments) {
  return Box(half, radius, segments, nullptr);
}

TMeshBuilder ChamferBox(const TVec3f& half, float radius, int segments, const TOpening& front) {
  return Box(half, radius, segments, &front);
}

TMeshBuilder CurvedScreen(float halfWidth, float halfHeight, float bulge, TVec2f fan, float facing) {
  constexpr int kColumns = 12, kRows = 9;
  constexpr float kCorner = 5;  // superellipse exponent of the outline
  const float c = std::cos(facing * kPi / 180), s = std::sin(facing * kPi / 180);
  TMeshBuilder mesh;
  mesh.AddGrid(kColumns, kRows, [&](int i, int j) {
    // A square grid pulled onto the rounded outline.
    const float a = 2 * float(i) / kColumns - 1, b = 2 * float(j) / kRows - 1;
    const float m = std::max(std::abs(a), std::abs(b));
    float k = 1;
    if (m > 0) k = std::pow(std::pow(std::abs(a) / m, kCorner) + std::pow(std::abs(b) / m, kCorner), -1 / kCorner);
    const float u = a * k, v = b * k;  // -1..1 inside the outline
    const float depth = bulge * (1 - 0.85f * u * u) * (1 - 0.85f * v * v);
    const TVec3f n = TVector::Normalize({fan.x * u, -1, fan.y * v});
    return TSurfacePoint{{u * halfWidth, -depth, v * halfHeight}, {n.x * c - n.y * s, n.x * s + n.y * c, n.z}};
  });
  return mesh;
}

}  // namespace nt::scene
