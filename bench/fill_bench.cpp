// bench-fill: what one full-view layer costs this machine's OpenGL at the show's
// bench size (800x600), for the kinds of layer the show stacks, next to how
// steadily the machine runs plain CPU work. A frame's budget divided by these
// figures says how many layers fit in it; the CPU row says how far the slowest
// frames stray from the median for reasons outside the program.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "math/sample_summary.h"
#include "platform/window.h"
#include "render/interfaces.h"
#include "render/opengl/device.h"
#include "render/opengl/gl_table.h"
#include "shell/opengl_host.h"
#include "render/image.h"

namespace {

using namespace nt;
using Clock = std::chrono::steady_clock;

constexpr int Width = 800, Height = 600;
constexpr int Frames = 200;
constexpr int TextureSize = 512;  // magnified over the view, as the show's planes are

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Each frame: clear, draw, and wait until the rasteriser has finished.
TSampleSummary TimeFrames(const std::function<void()>& draw) {
  std::vector<double> ms;
  for (int i = 0; i < Frames; ++i) {
    const auto start = Clock::now();
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    gl.glFinish();
    ms.push_back(Milliseconds(start));
  }
  return Summarise(ms);
}

// A fixed piece of arithmetic of about a frame's length, repeated as often as there are frames.
TSampleSummary TimeCpuWork() {
  std::vector<double> ms;
  for (int i = 0; i < Frames; ++i) {
    const auto start = Clock::now();
    volatile double x = 0;
    for (int k = 0; k < 2'000'000; ++k) x = x + double(k) * 0.5;
    ms.push_back(Milliseconds(start));
  }
  return Summarise(ms);
}

// A mipmapped RGBA picture with soft detail and an alpha that varies, so that
// blending and filtering do real work. Made and uploaded as the closing scene's
// pictures are, so that it gets the same filtering and mipmaps.
TRef<I3dTexture> MakeTexture(I3dDevice* device) {
  T3dTextureParams params;
  params.Image = CreateImage();
  params.Image->Setup(nullptr, TextureSize, TextureSize, 1, ifRGBA);
  uint8_t* texels = static_cast<uint8_t*>(params.Image->GetData());
  for (int y = 0; y < TextureSize; ++y)
    for (int x = 0; x < TextureSize; ++x) {
      uint8_t* t = &texels[(size_t(y) * TextureSize + size_t(x)) * 4];
      t[0] = uint8_t(x / 2);
      t[1] = uint8_t(y / 2);
      t[2] = uint8_t((x ^ y) & 0xFF);
      t[3] = uint8_t((x + y) / 4);
    }
  params.Mipmap = mmMipmaps;
  params.Filter = true;
  params.Wrap = twClamp;
  params.Format = tfRGBA8;
  params.Kind = tk2D;
  TRef<I3dTexture> texture = device->CreateTexture(params);
  texture->Upload();
  return texture;
}

// The whole view at depth z (-1 nearest, 1 farthest), in normalised device coordinates.
void FullViewQuad(float z) {
  gl.glBegin(GL_TRIANGLE_FAN);
  constexpr float corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const auto& [s, t] : corners) {
    gl.glTexCoord2f(s, t);
    gl.glVertex3f(s * 2 - 1, t * 2 - 1, z);
  }
  gl.glEnd();
}

void SetTextured(bool on) { on ? gl.glEnable(GL_TEXTURE_2D) : gl.glDisable(GL_TEXTURE_2D); }
void SetBlended(bool on) {
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  on ? gl.glEnable(GL_BLEND) : gl.glDisable(GL_BLEND);
}

constexpr int LayersPerFrame = 4;

struct TLayerCase {
  const char* name;
  bool textured, blended;
  bool hidden;  // the depth buffer already holds something nearer: every fragment fails its test
};

constexpr TLayerCase LayerCases[] = {
    {"flat, opaque", false, false, false},
    {"flat, blended", false, true, false},
    {"textured (trilinear, clamp), opaque", true, false, false},
    {"textured (trilinear, clamp), blended", true, true, false},
    {"flat, blended, hidden", false, true, true},
    {"textured, blended, hidden", true, true, true},
};

// Layers drawn back to front, each nearer than the last.
TSampleSummary TimeLayers(int layers, bool textured, const std::function<bool(int)>& blendedLayer, bool hidden) {
  gl.glClearDepth(hidden ? 0 : 1);
  const TSampleSummary s = TimeFrames([&] {
    SetTextured(textured);
    gl.glColor4f(0.9f, 0.6f, 0.3f, 0.6f);
    for (int i = 0; i < layers; ++i) {
      SetBlended(blendedLayer(i));
      FullViewQuad(0.5f - 0.1f * float(i));
    }
  });
  gl.glClearDepth(1);
  return s;
}

// perLayer: the row's cost of one layer, for rows that measure a number of equal layers.
void PrintRow(const std::string& name, const TSampleSummary& s, std::optional<double> perLayer = {}) {
  std::printf("%-46s %10.2f %10.2f", name.c_str(), s.median, s.p99);
  perLayer ? std::printf(" %10.2f\n", *perLayer) : std::printf("\n");
}

int Run() {
  const platform::TOffscreenVideo video;
  platform::TWindow window(platform::TWindowOptions::Hidden(Width, Height));
  TRef<I3dDevice> device = CreateOpenGLDevice(PlatformOpenGLHost());
  TContextParams params;
  params.DoubleBuffer = 1;
  TRef<I3dContext> context = device->CreateContext(window.Handle(), params);
  context->MakeCurrent();

  gl.glViewport(0, 0, Width, Height);
  for (GLenum matrix : {GL_PROJECTION, GL_MODELVIEW}) {
    gl.glMatrixMode(matrix);
    gl.glLoadIdentity();
  }
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDepthFunc(GL_LESS);
  gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  const TRef<I3dTexture> texture = MakeTexture(device.get());
  context->SetTexture(0, texture.get());

  std::printf("%s, %dx%d, %d frames a case\n", reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER)),
              Width, Height, Frames);
  std::printf("%-46s %10s %10s %10s\n", "frame", "median ms", "p99 ms", "a layer ms");
  const TSampleSummary empty = TimeLayers(0, false, [](int) { return false; }, false);
  PrintRow("clear and finish only", empty);
  for (const TLayerCase& c : LayerCases) {
    const TSampleSummary s = TimeLayers(LayersPerFrame, c.textured, [&](int) { return c.blended; }, c.hidden);
    PrintRow(std::to_string(LayersPerFrame) + " layers " + c.name, s, (s.median - empty.median) / LayersPerFrame);
  }
  // The closing scene's planes: a picture, then two pictures blended over it.
  PrintRow("textured: 1 opaque, 2 blended over it", TimeLayers(3, true, [](int i) { return i > 0; }, false));
  PrintRow("plain CPU work, no drawing", TimeCpuWork());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  cli::TCommandLine line({.name = "bench-fill",
                          .synopsis = {""},
                          .description = "Prints what one full-view layer costs this machine's OpenGL at 800x600, for\n"
                                         "the kinds of layer the show stacks, next to how steadily the machine runs\n"
                                         "plain CPU work.",
                          .maxOperands = 0});
  if (const auto status = line.Parse(argc, argv)) return *status;
  try {
    return Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
