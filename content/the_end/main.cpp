// Makes "the end.tga", the finale's picture: the words "the end" in warm,
// glowing lettering on a dark warm ground.
//
// The finale stretches the texture over its 640 x 480 canvas with t running
// from 0.1 at the top edge to 1.1 at the bottom (repeating), and the texture's
// row 0 is the picture's bottom row. So the picture is composed as the screen
// should show it and then each texture row fetches the screen row it lands on.
//
// Usage: make_the_end <font file> <output .tga>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "blur.h"
#include "canvas.h"
#include "text_mask.h"
#include "tga_file.h"

namespace the_end {
namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;  // the 640 x 480 canvas, 1.6 times
constexpr int kPictureWidth = 1024, kPictureHeight = 512;
constexpr float kTopT = 0.1f;  // texture t at the top edge of the screen

// Inside the finale's frame and above its banner.
constexpr float kTextCentreX = 512, kTextCentreY = 350;
constexpr int kTextPixels = 250;

TColor Ground(int x, int y) {
  const TColor top = {0.13f, 0.03f, 0.07f}, bottom = {0.27f, 0.07f, 0.03f};
  const TColor base = Mix(top, bottom, float(y) / kScreenHeight);
  const float dx = float(x) - kTextCentreX, dy = float(y) - kTextCentreY;
  const float light = std::exp(-(dx * dx + dy * dy) / (2 * 320.0f * 320.0f));
  return {base.r + 0.30f * light, base.g + 0.10f * light, base.b + 0.02f * light};
}

// Cream gold at the top of the letters to deep orange at their foot.
TColor Lettering(int y) {
  const float t = std::clamp((float(y) - (kTextCentreY - 110)) / 220, 0.0f, 1.0f);
  return Mix({1.0f, 0.95f, 0.62f}, {1.0f, 0.42f, 0.08f}, t);
}

TPicture Screen(const std::string& fontFile) {
  const TMask text = TextMask(fontFile, "the end", kTextPixels, kScreenWidth, kScreenHeight,
                              kTextCentreX, kTextCentreY);
  const TMask glow = Blurred(text, 16);
  const TMask shadow = Blurred(text, 6);
  TPicture screen(kScreenWidth, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const float shade = shadow.At(std::max(x - 7, 0), std::max(y - 10, 0));
      TColor c = Ground(x, y);
      c = Mix(c, {0.05f, 0.01f, 0.01f}, 0.7f * shade);
      const float g = 1.4f * glow.At(x, y);
      c = {c.r + g * 1.0f, c.g + g * 0.45f, c.b + g * 0.12f};
      screen.At(x, y) = Mix(c, Lettering(y), text.At(x, y));
    }
  }
  return screen;
}

TColor SampleRow(const TPicture& screen, int x, float y) {
  const float clamped = std::clamp(y, 0.0f, float(screen.height - 1));
  const int y0 = int(clamped);
  const int y1 = std::min(y0 + 1, screen.height - 1);
  return Mix(screen.At(x, y0), screen.At(x, y1), clamped - float(y0));
}

TPicture TextureRows(const TPicture& screen) {
  TPicture picture(kPictureWidth, kPictureHeight);
  for (int row = 0; row < kPictureHeight; ++row) {
    const float t = 1 - (float(row) + 0.5f) / kPictureHeight;  // row 0 is the top of the file
    const float screenY = std::fmod(t - kTopT + 1, 1.0f) * kScreenHeight - 0.5f;
    for (int x = 0; x < kPictureWidth; ++x)
      picture.At(x, row) = SampleRow(screen, x * kScreenWidth / kPictureWidth, screenY);
  }
  return picture;
}

}  // namespace
}  // namespace the_end

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <font file> <output .tga>\n", argv[0]);
    return 2;
  }
  try {
    the_end::WriteTga(the_end::TextureRows(the_end::Screen(argv[1])), argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
