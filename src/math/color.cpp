#include "math/color.h"

#include <algorithm>
#include <cmath>

namespace nt {

TVec4f TColors::Make(float r, float g, float b, float a) { return {r, g, b, a}; }

TVec3f TColors::Scale(const TVec3f& c, float k) { return {c.x * k, c.y * k, c.z * k}; }

TVec3f TColors::HSVToRGB(float h, float s, float v) {
  if (s == 0) return {v, v, v};
  s = std::clamp(s, 0.0f, 1.0f);
  v = std::clamp(v, 0.0f, 1.0f);
  const float sector = PositiveMod(h, 360) / 60;
  const float whole = std::floor(sector);
  const int i = std::isfinite(whole) ? int(whole) : 0;
  const float f = std::isfinite(whole) ? sector - whole : 0;
  const float p = v * (1 - s);
  const float q = v * (1 - s * f);
  const float t = v * (1 - s * (1 - f));
  // A hue that rounds up to exactly 360 lands in sector 6, which is sector 0 again.
  switch (i) {
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    case 5:
      return {v, p, q};
    default:
      return {v, t, p};
  }
}

TVec4f TColors::HSVAToRGBA(float h, float s, float v, float a) {
  const TVec3f rgb = HSVToRGB(h, s, v);
  return {rgb.x, rgb.y, rgb.z, a};
}

float TColors::PositiveMod(float x, float m) {
  // nearbyint rounds half to even in the default rounding mode.
  const float r = float(x - m * std::nearbyint(double(x) / m));
  return r < 0 ? r + m : r;
}

}  // namespace nt
