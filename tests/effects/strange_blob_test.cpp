/*
 * Tests TStrangeBlob. Init draws four generator values per blob and alternates white and yellow.
 * Each Draw moves every blob right by its Speed, once per frame regardless of frame time. A blob
 * that ends beyond x = 10 goes back 20 units and gets a new speed. Blobs are drawn as opaque cores
 * followed by alpha-blended halos with depth writes off, and the default depth and blend state is
 * restored at the end.
 */
#include "effects/strange_blob.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "effect_bench.h"

namespace nt {
namespace {

TEST(StrangeBlob, InitDrawsEachBlobsValuesInOrderInAlternatingColours) {
  SetRandSeed(0);
  test::TEffectBench bench;
  TStrangeBlob effect;
  bench.Init(effect);
  // For example, v = (0.5, 0.5, 0.5, 0.5) gives X -20, BaseY -2, Speed 0.035 and Phase π/2.
  const std::vector<double> r = test::GeneratorValues(0, 4 * 41);
  for (size_t i = 0; i < effect.Blobs.size(); ++i) {
    const auto& b = effect.Blobs[i];
    const double* v = &r[4 * i];
    test::ExpectFields(std::to_string(i), {
        {"X", b.X, (v[0] - 0.5) * 20 - 20},
        {"BaseY", b.BaseY, (v[1] - 0.5) * 2 - 2},
        {"Speed", b.Speed, v[2] * 0.04 + 0.01},
        {"Phase", b.Phase, v[3] * std::numbers::pi},
    });
    EXPECT_EQ(b.Color.z, i % 2 == 0 ? 1 : 0);  // white, yellow, white, ...
  }
}

TEST(StrangeBlob, DrawsOpaqueCoresThenHalosWithoutDepthWrites) {
  test::TEffectBench bench;
  TStrangeBlob effect;
  bench.Init(effect);
  bench.Draw(effect, 0.02f);
  const auto& calls = bench.rec.Calls();
  // There are 82 fans of 66 vertices: the cores plus the 41 halos counted below, and nothing else.
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 66), 82u);
  EXPECT_EQ(test::Primitives(calls).size(), 82u);
  EXPECT_EQ(test::CountCalls(calls, "glDepthMask", {GL_FALSE}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}), 1u);
  // The halo's centre is opaque white and its rim transparent.
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {1, 1, 1, 0}), 41u);
  const test::TEndState end = test::EndState(calls);
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

TEST(StrangeBlob, WrapsOnlyBeyondTheRightEdgeWithAFreshSpeed) {
  test::TEffectBench bench;
  TStrangeBlob effect;
  bench.Init(effect);
  auto& exact = effect.Blobs[0];
  auto& beyond = effect.Blobs[1];
  // 9.5 + 0.5 lands on exactly 10, which does not wrap, so the speed is unchanged. 9.75 + 0.5 =
  // 10.25 wraps to 10.25 - 20 = -9.75 and gets a speed in [0.01, 0.05), the range Init draws from.
  exact.X = 9.5f, exact.Speed = 0.5f;    // lands on exactly 10
  beyond.X = 9.75f, beyond.Speed = 0.5f; // lands on 10.25
  bench.Draw(effect, 0.02f);
  EXPECT_EQ(exact.X, 10);
  EXPECT_EQ(exact.Speed, 0.5f);
  EXPECT_FLOAT_EQ(beyond.X, -9.75f);
  EXPECT_GE(beyond.Speed, 0.01f);
  EXPECT_LT(beyond.Speed, 0.05f);
}

TEST(StrangeBlob, StepsArePerFrameNotPerSecond) {
  test::TEffectBench bench;
  TStrangeBlob effect;
  bench.Init(effect);
  const float x = effect.Blobs[5].X, speed = effect.Blobs[5].Speed;
  // A whole second of frame time still moves X by just one Speed.
  bench.Draw(effect, 1.0f);
  EXPECT_FLOAT_EQ(effect.Blobs[5].X, x + speed);
}

}  // namespace
}  // namespace nt
