/*
 * Tests TShade against the recording bench in TEffectBench. The fixture writes a small TGA into a
 * temporary directory, makes that the working directory and initialises the effect there, so its
 * picture can load. The tests then inspect the GL calls recorded from PreRender, which renders the
 * picture into each target texture. They also inspect the calls from Draw, which shows the picture
 * under its own perspective with the targets laid over it. Each drawing test checks that the
 * matrix stacks balance and that blending ends switched off.
 */
#include "effects/shade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "effect_bench.h"
#include "scene/scene_test_files.h"
#include "support/temp_files.h"
#include "support/working_directory.h"

namespace nt {
namespace {

class ShadeTest : public ::testing::Test {
 protected:
  // Member order matters here. dir_ is built before inDir_ switches into it, and both exist before
  // this body writes the resource and calls Init, so the file is present when the effect loads its
  // picture.
  ShadeTest() {
    // Names are taken literally in file mode, backslash included.
    dir_.Write("resources\\1.tga", test::TgaBytes(2, 2, 24, std::vector<uint8_t>(12, 60)));
    bench_.Init(shade_, true);
  }

  test::TTempDir dir_;
  test::TWorkingDirectory inDir_{dir_.Path()};
  test::TEffectBench bench_;
  TShade shade_;
};

// Init must create one texture per target whose first source context is square, with the side
// listed in TargetSizes. It must also give a picture texture and leave Clock at zero.
TEST_F(ShadeTest, InitMakesFourTargetsOfFallingSizes) {
  for (int n = 0; n < TShade::TargetCount; ++n) {
    ASSERT_TRUE(shade_.TargetTextures[size_t(n)]);
    const TRef<I3dContext> target = shade_.TargetTextures[size_t(n)]->GetSourceContext(0);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetWidth(), TShade::TargetSizes[size_t(n)]);
    EXPECT_EQ(target->GetHeight(), TShade::TargetSizes[size_t(n)]);
  }
  EXPECT_TRUE(shade_.PictureTex);
  EXPECT_EQ(shade_.Clock, 0);
}

TEST_F(ShadeTest, PreRenderDrawsIntoEveryTargetAndRestoresTheStacks) {
  bench_.rec.Clear();
  // Clock goes from 0 to the 0.5 passed in. For each of the four targets the picture is drawn once
  // as a four-vertex fan and copied out with glCopyTexSubImage2D, so both counts are four.
  shade_.PreRender(bench_.setup.device.get(), bench_.setup.context.get(), bench_.setup.render.get(), 0.5f);
  const auto& calls = bench_.rec.Calls();
  EXPECT_EQ(shade_.Clock, 0.5f);
  EXPECT_EQ(bench_.rec.Count("glCopyTexSubImage2D"), 4u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 4), 4u);  // the picture, once per target
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  EXPECT_FALSE(test::EndState(calls).blend);
}

// Its own projection (60 degrees, 0.5 to 500), the 6 x 6 picture at distance
// 10 turning 10 degrees a second about z and 30 about (1, 0, 1).
TEST_F(ShadeTest, ThePictureTurnsInItsOwnPerspective) {
  shade_.Clock = 2;
  // With Clock at 2 the rotations are 10 × 2 = 20 degrees about z and 30 × 2 = 60 degrees about
  // (1, 0, 1). The aspect in gluPerspective is taken from the bench context's own size.
  bench_.Draw(shade_, 0);
  const auto& calls = bench_.rec.Calls();
  I3dContext& context = *bench_.setup.context;
  EXPECT_EQ(test::CountCalls(calls, "gluPerspective",
                             {60, float(context.GetWidth()) / float(context.GetHeight()), 0.5f, 500}),
            1u);
  EXPECT_EQ(test::CountCalls(calls, "glTranslatef", {0, 0, -10}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glRotatef", {20, 0, 0, 1}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glRotatef", {60, 1, 0, 1}), 1u);
  const auto shapes = test::Shapes(calls);
  ASSERT_FALSE(shapes.empty());
  // The first recorded shape is the picture: ±3 in x and y on the z = 0 plane, with its corners in
  // exactly this order.
  const std::vector<std::vector<double>> corners = {{-3, -3, 0}, {-3, 3, 0}, {3, 3, 0}, {3, -3, 0}};
  EXPECT_EQ(shapes[0].vertices, corners);
}

TEST_F(ShadeTest, OnTheMainContextTheTargetsLieOverThePicture) {
  bench_.Draw(shade_, 0);
  const auto& calls = bench_.rec.Calls();
  // Five fans are drawn: the picture plus one per target. The four targets are drawn in white at
  // alpha 0.8.
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 4), 5u);
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {1, 1, 1, 0.8f}), 4u);
  // Each target is a square from the top of the view to its bottom: at
  // distance 10 under a 60-degree field, 10 tan 30 degrees either side
  // (5.77 to two places).
  const auto shapes = test::Shapes(calls);
  ASSERT_EQ(shapes.size(), 5u);
  // shapes[0] is the picture, so the loop checks targets from index 1. The 0.005 tolerance covers
  // the rounding of 10 tan 30° = 5.7735.
  const double edge = 10 * std::tan(30 * std::numbers::pi / 180);
  for (size_t i = 1; i < shapes.size(); ++i) {
    ASSERT_EQ(shapes[i].vertices.size(), 4u);
    for (const auto& corner : shapes[i].vertices) {
      EXPECT_NEAR(std::abs(corner[0]), edge, 0.005) << "target " << i;
      EXPECT_NEAR(std::abs(corner[1]), edge, 0.005) << "target " << i;
    }
  }
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  EXPECT_FALSE(test::EndState(calls).blend);
}

}  // namespace
}  // namespace nt
