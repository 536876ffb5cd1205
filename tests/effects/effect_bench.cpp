/*
 * Implements the effect test bench and its call-analysis helpers. TEffectBench wraps a recording
 * device, context and render view at 800 by 600 inside one open scene, and Init and Draw clear the
 * recorder so each holds only its own calls. The free functions turn a recorded call list into
 * shapes, primitive counts, matrix-stack balance and final enable state. GeneratorValues and
 * ExpectClose let tests compare effect fields with values derived by hand.
 */
#include "effect_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "scene/scene_test_files.h"
#include "resources/image_decoder.h"

namespace nt::test {

// BeginScene here and EndScene in the destructor keep every Draw inside one scene for the bench's
// whole life.
TEffectBench::TEffectBench() : setup(MakeRecordingSetup(800, 600, DataFilePictures())) { setup.context->BeginScene(); }

TEffectBench::~TEffectBench() { setup.context->EndScene(); }

void TEffectBench::Init(TDemoEff& effect, bool withContext, bool withRender) {
  effect.Init(setup.device.get(), withContext ? setup.context.get() : nullptr,
              withRender ? setup.render.get() : nullptr);
  // Leaves the recorder empty after Init; Draw clears it again, so no test reads Init's calls.
  rec.Clear();
}

void TEffectBench::Draw(TDemoEff& effect, float dt) {
  rec.Clear();
  effect.Draw(setup.device.get(), setup.context.get(), setup.render.get(), dt);
}

TShowDirectory::TShowDirectory() {
  const std::filesystem::path run = std::filesystem::path(NT_BUILD_DIR) / "run";
  for (const char* font : {"sea7.ttf", "neuropol.ttf"}) {
    if (!std::filesystem::exists(run / font))
      ADD_FAILURE() << (run / font) << " is missing: build the data target first";
    std::filesystem::create_symlink(run / font, dir_.File(font));
  }
  // Names are taken literally in file mode, backslash included.
  dir_.Write("resources\\the end.tga", TgaBytes(2, 2, 24, std::vector<uint8_t>(12, 0x80)));
}

std::vector<double> GeneratorValues(uint32_t seed, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    // uint32_t arithmetic wraps mod 2^32; from seed 0 the first state is 1, giving 1 / 2^32.
    seed = seed * 134775813u + 1;
    values.push_back(std::ldexp(double(seed), -32));
  }
  return values;
}

void ExpectClose(double actual, double expected, const std::string& what) {
  // The tolerance is 1e-5 absolute up to magnitude 1 and relative above it; for example, an
  // expected 300 allows 0.003.
  EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::abs(expected))) << what;
}

void ExpectFields(const std::string& record, std::initializer_list<TField> fields) {
  for (const TField& f : fields) ExpectClose(f.actual, f.expected, record + " " + f.name);
}

std::vector<TShape> Shapes(const std::vector<TGLCall>& calls) {
  std::vector<TShape> out;
  std::vector<double> colour;
  bool open = false;
  for (const TGLCall& c : calls) {
    // The colour persists across brackets, so each vertex takes the last glColor4f seen anywhere
    // before it, even before its glBegin.
    if (c.name == "glColor4f") colour = c.args;
    if (c.name == "glBegin") {
      out.push_back({GLenum(c.args[0]), {}, {}});
      open = true;
    } else if (c.name == "glEnd") {
      open = false;
    } else if (open && c.name.starts_with("glVertex")) {
      out.back().vertices.push_back(c.args);
      out.back().colours.push_back(colour);
    }
  }
  return out;
}

std::vector<TPrimitive> Primitives(const std::vector<TGLCall>& calls) {
  std::vector<TPrimitive> out;
  for (const TShape& s : Shapes(calls)) out.push_back({s.mode, int(s.vertices.size())});
  return out;
}

size_t CountPrimitives(const std::vector<TGLCall>& calls, GLenum mode, int vertices) {
  const auto all = Primitives(calls);
  return size_t(std::count_if(all.begin(), all.end(), [&](const TPrimitive& p) {
    return p.mode == mode && (vertices < 0 || p.vertices == vertices);
  }));
}

size_t CountCalls(const std::vector<TGLCall>& calls, std::string_view name, std::vector<double> args) {
  return size_t(std::count_if(calls.begin(), calls.end(), [&](const TGLCall& c) {
    // The size check keeps std::equal from reading past a call that has fewer arguments than asked
    // for.
    return c.name == name && c.args.size() >= args.size() &&
           std::equal(args.begin(), args.end(), c.args.begin());
  }));
}

bool MatrixStacksBalanced(const std::vector<TGLCall>& calls) {
  // Depth is kept per matrix-mode value, so projection and model-view pushes balance separately; a
  // mode seen for the first time starts at 0.
  std::map<double, int> depth;
  double mode = GL_MODELVIEW;
  for (const TGLCall& c : calls) {
    if (c.name == "glMatrixMode") mode = c.args[0];
    if (c.name == "glPushMatrix") ++depth[mode];
    // Returns at the first pop below the start, before a later push could hide it.
    if (c.name == "glPopMatrix" && --depth[mode] < 0) return false;
  }
  // Any stack left above zero at the end holds a push without its pop.
  return std::all_of(depth.begin(), depth.end(), [](const auto& d) { return d.second == 0; });
}

TEndState EndState(const std::vector<TGLCall>& calls) {
  TEndState s;
  for (const TGLCall& c : calls) {
    const bool enable = c.name == "glEnable";
    if (enable || c.name == "glDisable") {
      // Only depth test and blending are followed; any other capability is ignored.
      if (c.args[0] == GL_DEPTH_TEST) s.depthTest = enable;
      if (c.args[0] == GL_BLEND) s.blend = enable;
    }
    if (c.name == "glDepthMask") s.depthWrite = c.args[0] != 0;
  }
  return s;
}

}  // namespace nt::test
