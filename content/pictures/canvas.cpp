/*
 * Colour arithmetic on premultiplied TColor, and the TCanvas that stores one per pixel. Layer maps
 * a design rectangle to the pixels it touches, averages shader samples for each pixel and
 * composites the result over what is there, so layers stack in call order. BleedIntoTransparency
 * gives empty pixels a colour from a pyramid of coverage sums. WriteTga turns the floats into
 * dithered 8-bit BGR(A) rows, bottom first, for content::WriteTga.
 */
#include "canvas.h"

#include <cmath>

#include "common/tga_writer.h"
#include "noise.h"

namespace nt::pictures {

TColor Mix(const TColor& x, const TColor& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

TColor Scaled(const TColor& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

TColor Shade(const TColor& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Premultiplied source-over: a colour with alpha 0.5 keeps half of what lies below.
TColor Over(const TColor& c, const TColor& below) {
  const float keep = 1 - c.a;
  return {c.r + below.r * keep, c.g + below.g * keep, c.b + below.b * keep, c.a + below.a * keep};
}

TCanvas::TCanvas(int width, int height, TRect design)
    : width_(width), height_(height), design_(design), pixels_(size_t(width) * size_t(height)) {}

void TCanvas::Layer(const TRect& area, int samples, const TShader& shader) {
  const float pw = PixelWidth(), ph = PixelHeight();
  // floor and ceil widen the range to every pixel touched, clamped to the canvas; rows count down
  // from the top, hence the use of design_.y1.
  const int i0 = std::max(0, int(std::floor((area.x0 - design_.x0) / pw)));
  const int i1 = std::min(width_ - 1, int(std::ceil((area.x1 - design_.x0) / pw)));
  const int j0 = std::max(0, int(std::floor((design_.y1 - area.y1) / ph)));
  const int j1 = std::min(height_ - 1, int(std::ceil((design_.y1 - area.y0) / ph)));
  // For example, samples = 3 takes 9 points per pixel, each weighted 1/9.
  const float weight = 1.0f / float(samples * samples);
  for (int j = j0; j <= j1; ++j) {
    for (int i = i0; i <= i1; ++i) {
      TColor sum;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Points sit at the centres of a samples-by-samples grid inside the pixel; y is flipped
          // because rows run top down.
          const float x = design_.x0 + (float(i) + (float(sx) + 0.5f) / float(samples)) * pw;
          const float y = design_.y1 - (float(j) + (float(sy) + 0.5f) / float(samples)) * ph;
          const TColor c = shader(x, y);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      }
      TColor& pixel = pixels_[size_t(j) * size_t(width_) + size_t(i)];
      // The averaged sample is composited over the existing pixel.
      pixel = Over(Scaled(sum, weight), pixel);
    }
  }
}

void TCanvas::BleedIntoTransparency() {
  // Push-pull: average the covered colours level by level down to one pixel,
  // then fill every uncovered pixel from the finest level that knows a colour.
  struct TLevel {
    int w, h;
    std::vector<TColor> c;  // premultiplied sums, a = coverage
  };
  // Level 0 is a copy of the canvas itself.
  std::vector<TLevel> levels{{width_, height_, pixels_}};
  while (levels.back().w > 1 || levels.back().h > 1) {
    const TLevel& fine = levels.back();
    // Odd sizes fold their last row or column into the previous cell; for example, width 5 gives
    // 2, and x = 4 lands in cell 1.
    TLevel coarse{std::max(1, fine.w / 2), std::max(1, fine.h / 2), {}};
    coarse.c.resize(size_t(coarse.w) * size_t(coarse.h));
    for (int y = 0; y < fine.h; ++y) {
      for (int x = 0; x < fine.w; ++x) {
        const TColor& f = fine.c[size_t(y) * size_t(fine.w) + size_t(x)];
        TColor& c = coarse.c[size_t(std::min(y / 2, coarse.h - 1)) * size_t(coarse.w) +
                             size_t(std::min(x / 2, coarse.w - 1))];
        // These are sums, not averages; since the colours are premultiplied, dividing by the
        // summed alpha later gives a coverage-weighted mean.
        c = {c.r + f.r, c.g + f.g, c.b + f.b, c.a + f.a};
      }
    }
    levels.push_back(std::move(coarse));
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      TColor& p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
      // Only pixels with zero alpha are filled.
      if (p.a > 0) continue;
      for (size_t l = 1; l < levels.size(); ++l) {
        const TLevel& level = levels[l];
        // x >> l finds the cell at level l, clamped where odd sizes made the level smaller.
        const int lx = std::min(x >> l, level.w - 1), ly = std::min(y >> l, level.h - 1);
        const TColor& c = level.c[size_t(ly) * size_t(level.w) + size_t(lx)];
        // A tiny threshold avoids dividing by near-zero coverage.
        if (c.a > 1e-4f) {
          // Colour only: the pixel stays fully transparent.
          p = {c.r / c.a, c.g / c.a, c.b / c.a, 0};
          break;
        }
      }
    }
  }
}

void TCanvas::WriteTga(const std::string& path, bool alpha) const {
  const size_t bytes = alpha ? 4 : 3;
  std::vector<uint8_t> data;
  data.reserve(size_t(width_) * size_t(height_) * bytes);
  const auto quantise = [](float v, float dither) {
    // floor(v*255 + dither) with dither 0.5 is plain rounding.
    return uint8_t(std::clamp(int(std::floor(Clamp01(v) * 255.0f + dither)), 0, 255));
  };
  // Rows are written bottom first, matching topRowFirst = false below.
  for (int j = height_ - 1; j >= 0; --j) {
    for (int i = 0; i < width_; ++i) {
      const TColor& p = pixels_[size_t(j) * size_t(width_) + size_t(i)];
      // Straight colour; a bled colour rides on alpha 0 as it is.
      const float k = alpha && p.a > 0 ? 1 / p.a : 1;
      // One dither value is shared by b, g and r, so the noise shifts brightness, not hue.
      const float dither = Hash2(i, j, 7) * 0.98f + 0.01f;
      data.push_back(quantise(p.b * k, dither));
      data.push_back(quantise(p.g * k, dither));
      data.push_back(quantise(p.r * k, dither));
      // Alpha is rounded, not dithered.
      if (alpha) data.push_back(quantise(p.a, 0.5f));
    }
  }
  content::WriteTga(path, {width_, height_, alpha, false}, data);
}

}  // namespace nt::pictures
