/*
 * Tests for DrawFrame, which clears with a background colour, sets the camera, draws the
 * background and then whichever effects the timeline opens at the current time, and presents. Each
 * effect is replaced by a marker that records a glPushName with its number, so the recorded calls
 * show which effects drew and in what order. A manual clock drives the device timer, so each frame
 * sees a chosen elapsed time. Timeline units are 0.6 x seconds, so 50000 ms is t = 30.
 */
#include "shell/draw_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/clock.h"
#include "support/manual_clock.h"
#include "test_roster.h"
#include "resources/image_decoder.h"
#include "support/gl_recorder.h"

namespace nt {
namespace {

// Marks each Draw in the recorded call stream with the effect's number.
class TMarkerEffect final : public TDemoEff {
 public:
  explicit TMarkerEffect(int id) : id_(id) {}
  void Init(I3dDevice*, I3dContext*, I3dRender*) override {}
  void PreRender(I3dDevice*, I3dContext*, I3dRender*, float) override {}
  void Draw(I3dDevice*, I3dContext*, I3dRender*, float dt) override {
    // The name push and pop leave no GL state behind; the pushed id is the marker that Events
    // reads back.
    gl.glPushName(GLuint(id_));
    gl.glPopName();
    lastDt = dt;
  }
  float lastDt = -1;

 private:
  int id_;
};

enum : int { kBlobBack = 1, kBubbleFront, kStrangeBlob, kStrangeLine, kBlobText, kVLines, kSpirals,
             kSpiralText, kShade, kFloater, kLetters, kBubblor, kOverlay };

TEffectRoster MarkerRoster() {
  return test::RosterOf([](int id) { return std::make_unique<TMarkerEffect>(id); });
}

class DrawFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manual clock is installed before the setup is built and the timing is reset, so the
    // timer starts from the manual counter.
    SetClock(&clock_);
    setup_ = test::MakeRecordingSetup(800, 600, DataFilePictures());
    setup_.device->GetTiming()->Reset();
  }
  void TearDown() override { SetClock(nullptr); }

  // One frame whose timer reads `seconds` of elapsed show time.
  void FrameAt(int64_t milliseconds) {
    // The counter moves before the tick, so this frame's timer already includes the step. The
    // recorder is cleared just before drawing, so Events and Named see only this frame's calls.
    clock_.counter += milliseconds;
    setup_.device->GetTiming()->Tick();
    rec_.Clear();
    DrawFrame(setup_.device.get(), setup_.context.get(), effects_, {});
  }

  // The effects drawn and the timeline's own state changes between them, in order.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    // Translations and fans count only after gluPerspective, which ignores any made before the
    // camera is set up.
    bool sceneOpen = false;
    for (const auto& c : rec_.Calls()) {
      if (c.name == "glPushName") out.push_back("effect" + std::to_string(int(c.args[0])));
      if (c.name == "glDepthRange") out.push_back("depth " + Num(c.args[0]) + " " + Num(c.args[1]));
      if (c.name == "glTranslatef" && sceneOpen) out.push_back("translate " + Num(c.args[2]));
      if (c.name == "glBegin" && sceneOpen) out.push_back("fan");
      if (c.name == "gluPerspective") sceneOpen = true;
    }
    return out;
  }
  static std::string Num(double v) {
    char s[32];
    // Values pass through float and %g, so a recorded 0.98f prints as 0.98 rather than as its
    // longer double form.
    std::snprintf(s, sizeof s, "%g", float(v));
    return s;
  }

  test::TManualClock clock_;
  test::TGLRecorder rec_;
  test::TRecordingSetup setup_;
  TEffectRoster effects_ = MarkerRoster();
};

std::string E(int id) { return "effect" + std::to_string(id); }

TEST_F(DrawFrameTest, TimelineWindowsDrawInTableOrder) {
  struct TCase {
    int64_t ms;
    std::vector<std::string> events;
  };
  // At 50000 ms, t = 30 opens the blob window (24, 44). At 97500 ms, t = 58.5 is past 58 for the
  // floater and still under 67 for the overlay. At 120000 ms, t = 72 falls after the overlay
  // closes. At 2000000 ms, t = 1200 is past the floater's 1000.
  const std::vector<TCase> cases = {
      {1000, {"translate -10"}},  // 0 <= t <= 2: only the background
      {10000, {"translate -10", E(kLetters)}},
      {50000, {"translate -10", E(kBlobBack), E(kStrangeLine), E(kStrangeBlob), E(kBubbleFront), "fan", E(kBlobText)}},
      {80000, {"translate -10", E(kSpirals), E(kStrangeBlob), "translate 10", E(kVLines), E(kSpiralText)}},
      {90000, {"translate -10", E(kSpirals), E(kStrangeBlob), "translate 10", E(kVLines), E(kSpiralText), E(kOverlay)}},
      {97500, {"translate -10", E(kFloater), E(kOverlay)}},
      {100000, {"translate -10", E(kFloater), E(kOverlay), "depth 0.98 0.99", E(kBubblor), "depth 0 0.98"}},
      {120000, {"translate -10", E(kFloater), "depth 0.98 0.99", E(kBubblor), "depth 0 0.98"}},
      {2000000, {"translate -10", "depth 0.98 0.99", E(kBubblor), "depth 0 0.98"}},
  };
  int64_t now = 0;
  for (const auto& c : cases) {
    // Each case's ms is an absolute time; the clock moves only by the difference from the previous
    // case, e.g. 80000 - 50000 = 30000 ms.
    FrameAt(c.ms - now);
    now = c.ms;
    EXPECT_EQ(Events(), c.events) << "at " << c.ms << " ms";
  }
}

TEST_F(DrawFrameTest, WindowBoundsAreExcluded) {
  FrameAt(40000);  // t = 24 exactly: neither window 1 nor window 2
  EXPECT_EQ(Events(), std::vector<std::string>{"translate -10"});
}

// Each window's own effect draws only strictly between the window's bounds,
// and the background turns purple only above 59, probed just inside and just
// outside every bound (timeline units, t = 0.6 x seconds).
TEST_F(DrawFrameTest, WindowsOpenOnlyStrictlyBetweenTheirBounds) {
  const struct {
    double lo, hi;
    int effect;
  } windows[] = {{2, 24, kLetters},     {24, 44, kBlobBack},  {44, 58, kSpirals},
                 {58, 1000, kFloater},  {53.5, 67, kOverlay}, {59, 1e30, kBubblor}};
  // 59 is probed for the background colour change, and 5000 lies past every finite bound.
  std::vector<double> probes = {59 - 0.01, 59 + 0.01, 5000};
  for (const auto& w : windows) {
    for (const double bound : {w.lo, w.hi}) {
      // The open upper bound 1e30 is skipped; every other bound gets probes 0.01 below and 0.01
      // above.
      if (bound < 1e6) probes.insert(probes.end(), {bound - 0.01, bound + 0.01});
    }
  }
  // Sorting keeps every clock step nonnegative, since FrameAt only adds to the counter.
  std::sort(probes.begin(), probes.end());
  int64_t now = 0;
  for (const double t : probes) {
    // For example, t = 23.99 gives 23.99 / 0.6 x 1000 = 39983.3, which rounds to 39983 ms.
    const auto ms = int64_t(std::llround(t / 0.6 * 1000));
    FrameAt(ms - now);
    now = ms;
    const auto events = Events();
    for (const auto& w : windows) {
      const bool drawn = std::find(events.begin(), events.end(), E(w.effect)) != events.end();
      EXPECT_EQ(drawn, w.lo < t && t < w.hi) << "effect " << w.effect << " at t = " << t;
    }
    const auto clear = rec_.Named("glClearColor");
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_FLOAT_EQ(float(clear[0].args[0]), t > 59 ? 141 / 255.f : 7 / 255.f) << "at t = " << t;
  }
}

// Between the bubbles and the caption the blob scene lays the background
// colour, with alpha 0, over the whole view just behind z = 0.
TEST_F(DrawFrameTest, BlobSceneVeilLiesJustBehindThePlane) {
  FrameAt(50000);
  std::vector<std::vector<double>> colours, vertices;
  GLenum mode = 0;
  bool between = false;
  for (const auto& c : rec_.Calls()) {
    // between stays true from the bubble-front marker until the next marker, so only calls in that
    // stretch are collected.
    if (c.name == "glPushName") between = c.args[0] == double(kBubbleFront);
    if (!between) continue;
    if (c.name == "glBegin") mode = GLenum(c.args[0]);
    if (c.name == "glColor4f") colours.push_back(c.args);
    if (c.name == "glVertex3f") vertices.push_back(c.args);
  }
  EXPECT_EQ(mode, GLenum(GL_TRIANGLE_FAN));
  EXPECT_EQ(colours, (std::vector<std::vector<double>>{{7 / 255.f, 56 / 255.f, 132 / 255.f, 0}}));
  const std::vector<std::vector<double>> corners = {
      {-10, 10, -0.0001f}, {10, 10, -0.0001f}, {10, -10, -0.0001f}, {-10, -10, -0.0001f}};
  EXPECT_EQ(vertices, corners);
}

TEST_F(DrawFrameTest, BackgroundTurnsPurpleAfterFiftyNine) {
  // 90000 ms gives t = 54, below 59; the next 10000 ms brings the total to 100000 ms, which is t =
  // 60.
  FrameAt(90000);
  auto clear = rec_.Named("glClearColor");
  ASSERT_EQ(clear.size(), 1u);
  EXPECT_FLOAT_EQ(float(clear[0].args[0]), 7 / 255.f);
  EXPECT_FLOAT_EQ(float(clear[0].args[1]), 56 / 255.f);
  EXPECT_FLOAT_EQ(float(clear[0].args[2]), 132 / 255.f);
  FrameAt(10000);
  clear = rec_.Named("glClearColor");
  ASSERT_EQ(clear.size(), 1u);
  EXPECT_FLOAT_EQ(float(clear[0].args[0]), 141 / 255.f);
  EXPECT_FLOAT_EQ(float(clear[0].args[1]), 0);
  EXPECT_FLOAT_EQ(float(clear[0].args[2]), 189 / 255.f);
}

TEST_F(DrawFrameTest, FrameSetsCameraAndPresents) {
  FrameAt(1000);
  ASSERT_EQ(rec_.Count("glClear"), 1u);
  EXPECT_EQ(GLbitfield(rec_.Named("glClear")[0].args[0]), GLbitfield(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
  const auto perspective = rec_.Named("gluPerspective");
  ASSERT_EQ(perspective.size(), 1u);
  EXPECT_DOUBLE_EQ(perspective[0].args[0], 60);
  EXPECT_NEAR(perspective[0].args[1], 800.0 / 600.0, 1e-6);
  EXPECT_NEAR(perspective[0].args[2], 0.1, 1e-7);
  EXPECT_DOUBLE_EQ(perspective[0].args[3], 100);
  EXPECT_EQ(rec_.Count("surfSwapBuffers"), 1u);
}

// The clock advances once per frame, after the frame: a frame sees the total of the previous one.
TEST_F(DrawFrameTest, TimerTicksAfterTheFrame) {
  // FrameAt ticks before drawing and DrawFrame ticks again after, so that second tick sees no new
  // time.
  FrameAt(10000);
  const double before = setup_.device->GetTiming()->GetTotalTime();
  clock_.counter += 16;
  // Called directly, so no tick comes first; DrawFrame's own tick after drawing is what moves the
  // total by 16 ms.
  DrawFrame(setup_.device.get(), setup_.context.get(), effects_, {});
  EXPECT_NEAR(setup_.device->GetTiming()->GetTotalTime() - before, 0.016, 1e-6);
  // No time passed while the previous frame was drawn, so this frame's effects saw dt = 0.
  EXPECT_NEAR(static_cast<TMarkerEffect&>(*effects_.letters).lastDt, 0.0, 1e-9);
}

}  // namespace
}  // namespace nt
