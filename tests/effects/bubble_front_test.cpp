#include "effects/bubble_front.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "effect_bench.h"
#include "platform/net/net_debug.h"
#include "platform/net/value_datagram.h"
#include "platform/window.h"
#include "render/opengl/device.h"
#include "support/platform_gl.h"
#include "support/net_test_viewer.h"

namespace nt {
namespace {

class BubbleFrontTest : public ::testing::Test {
 protected:
  BubbleFrontTest() { bench_.Init(effect_); }
  test::TEffectBench bench_;
  TBubbleFront effect_;
};

TEST_F(BubbleFrontTest, NothingIsDrawnWhileNoBubbleIsVisible) {
  for (int visible : {-2, -1}) {
    effect_.Visible = visible;
    effect_.SpawnTimer = 0;
    bench_.Draw(effect_, 0.1f);
    EXPECT_EQ(bench_.rec.Count("glBegin"), 0u) << visible;
  }
}

TEST_F(BubbleFrontTest, ABubbleComesInWhenTheTimerPassesThePeriod) {
  effect_.Visible = 3;
  effect_.SpawnTimer = 1.2f;
  bench_.Draw(effect_, 0);
  EXPECT_EQ(effect_.Visible, 3);  // exactly the period is not enough

  effect_.SpawnTimer = 1.1f;
  bench_.Draw(effect_, 0.2f);
  EXPECT_EQ(effect_.Visible, 4);
  EXPECT_NEAR(effect_.SpawnTimer, 0.1f, 1e-6);

  effect_.Visible = 10;
  effect_.SpawnTimer = 5;
  bench_.Draw(effect_, 0.5f);
  EXPECT_EQ(effect_.Visible, 10);  // the last one stays, the timer keeps running
  EXPECT_FLOAT_EQ(effect_.SpawnTimer, 5.5f);
}

TEST_F(BubbleFrontTest, TheNewestBubbleGrowsInAlongItsTrack) {
  effect_.Visible = 2;
  const struct {
    float timer, scale;
  } cases[] = {{0, 0}, {0.24f, 0}, {0.6f, 0.5f}, {1.2f, 1}, {3, 1}};
  for (const auto& c : cases) {
    effect_.SpawnTimer = c.timer;
    const float full = std::sin(effect_.Clock / effect_.Bubbles[2].PeriodR) + effect_.Bubbles[2].BaseRadius;
    EXPECT_NEAR(effect_.Circle(2).z, c.scale * full, 1e-4) << c.timer;
    EXPECT_NEAR(effect_.Circle(1).z, std::sin(effect_.Clock / effect_.Bubbles[1].PeriodR) + effect_.Bubbles[1].BaseRadius, 1e-5);
  }
}

TEST_F(BubbleFrontTest, TheFirstBubbleSwellsAtTheEndOfTheScene) {
  effect_.Visible = 10;
  effect_.Clock = 36.4f;
  EXPECT_NEAR(effect_.Circle(0).z, 20, 1e-4);
}

// Where bubble d lies at the effect's clock: (x, y, radius before growing in).
TVec3f Orbit(const TBubbleFront& effect, size_t d) {
  const auto& b = effect.Bubbles[d];
  return {std::sin(effect.Clock / b.PeriodX) * 2.4f + b.CentreX,
          std::sin(effect.Clock / b.PeriodY) * 2.4f + b.CentreY,
          std::sin(effect.Clock / b.PeriodR) + b.BaseRadius};
}

// Vertex 17 of a fan is rim vertex 16, straight right of the centre (SinTab[16] = 1).
TEST_F(BubbleFrontTest, FillsDepthOnlyAtTheNearEndThenDrawsTheBandJustBehind) {
  effect_.Visible = 4;
  effect_.SpawnTimer = 0.5f;
  effect_.Clock = 7;
  bench_.rec.SetFloats(GL_DEPTH_RANGE, {0.25f, 0.75f});
  bench_.Draw(effect_, 0.02f);
  const auto& calls = bench_.rec.Calls();
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 66), 10u);
  EXPECT_EQ(bench_.rec.Count("glBlendFunc"), 0u);
  EXPECT_EQ(bench_.rec.Count("glDisable"), 0u);

  std::vector<std::vector<test::TGLCall>> depthFans, bandFans;
  std::vector<std::vector<double>> colours, ranges;
  bool masked = false;
  for (const auto& c : calls) {
    if (c.name == "glColorMask") masked = c.args[0] == GL_FALSE;
    if (c.name == "glDepthRange") ranges.push_back(c.args);
    if (c.name == "glColor4f") colours.push_back(c.args);
    if (c.name == "glBegin") (masked ? depthFans : bandFans).emplace_back();
    if (c.name == "glVertex3f") (masked ? depthFans : bandFans).back().push_back(c);
  }
  // The depth range collapses to its near end for the depth-only discs only.
  EXPECT_EQ(ranges, (std::vector<std::vector<double>>{{0.25, 0.25}, {0.25, 0.75}}));
  ASSERT_EQ(depthFans.size(), 5u);
  ASSERT_EQ(bandFans.size(), 5u);
  ASSERT_EQ(colours.size(), 10u);
  for (size_t d = 0; d < 5; ++d) {
    const std::string at = "bubble " + std::to_string(d);
    EXPECT_EQ(colours[d], (std::vector<double>{0, 253 / 255.0f, 4 / 255.0f, 0})) << at;
    EXPECT_EQ(colours[5 + d], (std::vector<double>{198 / 255.0f, 253 / 255.0f, 4 / 255.0f, 0})) << at;
    const auto& depth = depthFans[d];
    const auto& band = bandFans[d];
    const TVec3f orbit = Orbit(effect_, d);
    test::ExpectClose(depth[0].args[0], orbit.x, at + " x");
    test::ExpectClose(depth[0].args[1], orbit.y, at + " y");
    if (d < 4) test::ExpectClose(depth[17].args[0] - depth[0].args[0], orbit.z, at + " radius");
    EXPECT_EQ(band[0].args, depth[0].args) << at;
    // The band reaches 0.15 beyond the bubble, its rim 0.00001 behind.
    const double radius = depth[17].args[0] - depth[0].args[0];
    test::ExpectClose(band[17].args[0] - band[0].args[0], radius + 0.15, at + " band");
    for (size_t k = 1; k < 66; ++k) {
      EXPECT_EQ(depth[k].args[2], 0) << at;
      EXPECT_EQ(band[k].args[2], -0.00001f) << at;
    }
  }
}

// Seed 0, as in the show, where no effect draws before this one.
TEST(BubbleFront, InitDrawsEachBubblesValuesInOrder) {
  SetRandSeed(0);
  test::TEffectBench bench;
  TBubbleFront effect;
  bench.Init(effect);
  const std::vector<double> r = test::GeneratorValues(0, 12);
  for (size_t i = 0; i < 2; ++i) {
    const auto& b = effect.Bubbles[i];
    const double* v = &r[6 * i];
    const double cx = (v[0] - 0.5) * 8, cy = (v[1] - 0.5) * 4;
    test::ExpectFields(std::to_string(i), {
        {"CentreX", b.CentreX, cx},
        {"CentreY", b.CentreY, cy},
        {"PeriodX", b.PeriodX, v[2] * 3 + 2},
        {"PeriodY", b.PeriodY, v[3] * 3 + 2},
        {"BaseRadius", b.BaseRadius, v[4] + 2 / std::hypot(cx, cy) + 1},
        {"PeriodR", b.PeriodR, v[5] * 4 + 1},
    });
  }
}

// "Blobs" carries the newest bubble as it was when the frame began, "Blobs<d>"
// each drawn radius times 100.
TEST(BubbleFront, ReportsTheNewestBubbleAndEveryRadiusToTheDebugLog) {
  test::TTestViewer viewer(1);
  Debug().InitNet("127.0.0.1", viewer.BasePort());
  test::TEffectBench bench;
  TBubbleFront effect;
  bench.Init(effect);
  effect.Visible = 1;
  effect.SpawnTimer = 1.25f;
  effect.Clock = 3;
  bench.Draw(effect, 0.05f);  // bubble 2 comes in, with radius 0 for now
  ASSERT_EQ(effect.Visible, 2);

  const auto datagrams = viewer.DatagramsWhen(4);
  ASSERT_EQ(datagrams.size(), 4u);
  const struct {
    const char* name;
    uint8_t encoding;
    double value;
  } expected[] = {
      {"Blobs", netdebug::veInteger, 1},
      {"Blobs0", netdebug::veFloat, Orbit(effect, 0).z * 100},
      {"Blobs1", netdebug::veFloat, Orbit(effect, 1).z * 100},
      {"Blobs2", netdebug::veFloat, 0},
  };
  for (size_t i = 0; i < 4; ++i) {
    const auto value = netdebug::DecodeValueDatagram(datagrams[i]);
    ASSERT_TRUE(value) << i;
    EXPECT_EQ(value->name, expected[i].name);
    EXPECT_EQ(value->kind, 1);
    ASSERT_EQ(value->encoding, expected[i].encoding) << expected[i].name;
    const double got = value->encoding == netdebug::veInteger ? netdebug::AsInteger(value->value)
                                                               : netdebug::AsFloat(value->value);
    test::ExpectClose(got, expected[i].value, expected[i].name);
  }
}

// Real frames of the bubbles at moments of the show (the effect's clock runs
// from 40 s of show time on), drawn offscreen with the frame's camera and read
// back: the outline colour may lie only in the band outside the union of the
// bubbles, which comes from their own centres and radii.
TEST(BubbleOutline, NoOutlinePixelLiesInsideTheUnion) {
  constexpr int kWidth = 800, kHeight = 600;
  platform::TOffscreenVideo video;
  platform::TWindow window(platform::TWindowOptions::Hidden(kWidth, kHeight));
  TRef<I3dDevice> device = CreateOpenGLDevice(test::PlatformGLHost());
  TContextParams params;
  params.DoubleBuffer = 1;
  TRef<I3dContext> context = device->CreateContext(window.Handle(), params);
  ASSERT_TRUE(context);
  TRef<I3dRender> render = QueryAs<I3dRender>(context);

  // World units per pixel on the plane z = 0, 10 units in front of the camera.
  const double halfHeight = 10 * std::tan(std::numbers::pi / 6);
  const double pixel = 2 * halfHeight / kHeight;
  for (const double showSeconds : {45.0, 50.0, 60.0, 70.0}) {
    TBubbleFront bubbles;
    SetRandSeed(0);  // the first effect of the show to draw random numbers
    bubbles.Init(device.get(), nullptr, nullptr);
    // One more bubble every 1.2 s from -2 up to 10, the newest growing in.
    bubbles.Clock = float(showSeconds - 40);
    bubbles.Visible = std::min(int32_t(bubbles.Clock / 1.2f) - 2, TBubbleFront::LastBubble);
    bubbles.SpawnTimer = bubbles.Clock - 1.2f * float(bubbles.Visible + 2);

    context->MakeCurrent();
    context->BeginScene();
    TClearValues clear;
    clear.Parts = cpColor;
    clear.Color = {0, 0, 0, 1};
    context->SetClearValues(clear);
    context->Clear(cbColor | cbDepth);
    context->SetMatrixMode(mkProjection);
    context->LoadIdentity();
    context->SetPerspective(60, float(kWidth) / kHeight, 0.1f, 100);
    context->SetMatrixMode(mkModelView);
    context->LoadIdentity();
    context->Translate(0, 0, -10);
    bubbles.Draw(device.get(), context.get(), render.get(), 0);
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
    context->ReadPixels(0, 0, kWidth, kHeight, rgba.data());
    context->EndScene();

    std::vector<TVec3f> circles;
    for (int32_t d = 0; d <= bubbles.Visible; ++d) circles.push_back(bubbles.Circle(d));
    ASSERT_FALSE(circles.empty()) << showSeconds;
    int outlinePixels = 0, strays = 0;
    std::string firstStray;
    for (int py = 0; py < kHeight; ++py) {
      for (int px = 0; px < kWidth; ++px) {
        const uint8_t* c = &rgba[(size_t(py) * kWidth + size_t(px)) * 4];
        if (std::abs(c[0] - 198) > 2 || std::abs(c[1] - 253) > 2 || std::abs(c[2] - 4) > 2) continue;
        ++outlinePixels;
        const double x = ((px + 0.5) / kWidth * 2 - 1) * halfHeight * kWidth / kHeight;
        const double y = ((py + 0.5) / kHeight * 2 - 1) * halfHeight;
        for (const TVec3f& b : circles) {
          if (std::hypot(x - b.x, y - b.y) < b.z - 2 * pixel) {
            if (strays++ == 0) firstStray = std::to_string(px) + "," + std::to_string(py);
            break;
          }
        }
      }
    }
    EXPECT_GT(outlinePixels, 0) << showSeconds;
    EXPECT_EQ(strays, 0) << "at " << showSeconds << " s, first at pixel " << firstStray;
  }
}

TEST(BubbleBaseRadius, GrowsTowardsTheMiddleAndStaysFiniteThere) {
  EXPECT_FLOAT_EQ(BubbleBaseRadius(0.5, 3, 4), 0.5f + 2 / 5.0f + 1);
  EXPECT_GT(BubbleBaseRadius(0.5, 0.5f, 0), BubbleBaseRadius(0.5, 3, 0));
  EXPECT_FLOAT_EQ(BubbleBaseRadius(0, 0, 0), 21);
}

}  // namespace
}  // namespace nt
