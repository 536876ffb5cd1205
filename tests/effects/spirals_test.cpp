/*
 * Tests TSpirals. Init records a toothed gear into one display list and draws random values for
 * each arm from the seeded generator. Draw calls that list under a rocking rotation and draws arms
 * as 51-point line strips whose shape follows Clock. GeneratorValues replays the generator from
 * seed 0, so the expected fields come from the same draws in the same order as Init made them.
 */
#include "effects/spirals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "effect_bench.h"

namespace nt {
namespace {

TEST(Spirals, InitRecordsTheToothedHexagonIntoOneList) {
  test::TEffectBench bench;
  TSpirals effect;
  // Seeding before Init is what lets GeneratorValues(0, ...) below reproduce the arms' values.
  SetRandSeed(0);
  effect.Init(bench.setup.device.get(), bench.setup.context.get(), bench.setup.render.get());
  const auto& calls = bench.rec.Calls();
  ASSERT_EQ(test::CountCalls(calls, "glNewList", {double(effect.GearList), GL_COMPILE}), 1u);
  EXPECT_EQ(bench.rec.Count("glEndList"), 1u);
  // One six-vertex fan forms the hexagon body. There are 8 × 11 three-vertex triangles, with one
  // 60-degree rotation per turn.
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 6), 1u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLES, 3), 8u * 11u);  // 8 turns of 10 teeth and a spike
  EXPECT_EQ(test::CountCalls(calls, "glRotatef", {60, 0, 0, 1}), 8u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  // Four draws an arm, one of them for both phases.
  const std::vector<double> r = test::GeneratorValues(0, 4 * 11);
  for (size_t i = 0; i < effect.Arms.size(); ++i) {
    const auto& arm = effect.Arms[i];
    const double* v = &r[4 * i];
    test::ExpectFields(std::to_string(i), {
        {"X0", arm.X0, i % 2 == 0 ? -7.0 : 7.0},
        {"Y0", arm.Y0, v[0] - 0.5},
        {"ScaleX", arm.ScaleX, (v[1] + 1) * 3},
        {"ScaleY", arm.ScaleY, v[2] + 1},
        {"PhaseA", arm.PhaseA, v[3] * 40},
        {"PhaseB", arm.PhaseB, v[3] * 40},
    });
  }
}

TEST(Spirals, DrawsTheGearAndTwoArmsEnteringFromTheLeft) {
  test::TEffectBench bench;
  TSpirals effect;
  bench.Init(effect, true, true);
  // At Clock 5 exactly two strips and no other primitives are recorded. The single translation
  // places x at 5 - 15 = -10 and y at 3 cos(1.3 × 5).
  effect.Clock = 5;
  bench.Draw(effect, 0);
  const auto& calls = bench.rec.Calls();
  EXPECT_EQ(test::CountCalls(calls, "glCallList", {double(effect.GearList)}), 1u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_LINE_STRIP, 51), 2u);
  EXPECT_EQ(test::Primitives(calls).size(), 2u);
  EXPECT_EQ(test::CountCalls(calls, "glLineWidth", {2}), 1u);
  const auto moves = bench.rec.Named("glTranslatef");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_FLOAT_EQ(float(moves[0].args[0]), -10);  // Clock - 15 before 12 seconds
  EXPECT_FLOAT_EQ(float(moves[0].args[1]), 3 * std::cos(1.3f * 5));
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
}

// The gear at 0.3 of its size (0.32 in depth), rocking by 45 sin(Clock)
// degrees; each arm a strip of steps i = 10..60 at h = i pi / 10 and radius
// i * i * 0.0003, unwinding as the clock grows, 0.0003 in front.
TEST(Spirals, ArmsUnwindFromTheirRecordsAroundTheRockingGear) {
  test::TEffectBench bench;
  TSpirals effect;
  bench.Init(effect, true, true);
  // At Clock 14 two strips are still drawn, and their vertices are checked against each arm's
  // stored fields.
  const float clock = 14;
  effect.Clock = clock;
  bench.Draw(effect, 0);
  const auto& calls = bench.rec.Calls();
  EXPECT_EQ(test::CountCalls(calls, "glScalef", {0.3f, 0.3f, 0.32f}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glRotatef", {45 * std::sin(clock), 0, 0, 1}), 1u);
  const auto shapes = test::Shapes(calls);
  ASSERT_EQ(shapes.size(), 2u);
  for (size_t a = 0; a < 2; ++a) {
    const auto& arm = effect.Arms[a];
    ASSERT_EQ(shapes[a].vertices.size(), 51u);
    for (int i = 10; i <= 60; ++i) {
      // For example, step 10 gives h = π and radius 0.03, and step 60 gives h = 6π and radius
      // 1.08. Vertex index i - 10 holds step i.
      const double h = i * std::numbers::pi / 10, r = i * i * 0.0003;
      const auto& v = shapes[a].vertices[size_t(i - 10)];
      test::ExpectFields("arm " + std::to_string(a) + " step " + std::to_string(i),
                         {{"x", v[0], std::sin(h + arm.PhaseA - clock) * r * arm.ScaleX + arm.X0},
                          {"y", v[1], std::cos(h + arm.PhaseB - clock) * r * arm.ScaleY + arm.Y0},
                          {"z", v[2], 0.0003}});
    }
  }
}

}  // namespace
}  // namespace nt
