#include "effects/blob_back.h"

#include <gtest/gtest.h>

#include "effect_bench.h"

namespace nt {
namespace {

TEST(BlobBack, DrawsTwoOpaqueCentredDiscsWithTheInvertedBlendPair) {
  test::TEffectBench bench;
  TblobBack effect;
  bench.Init(effect);
  bench.Draw(effect, 0.02f);
  const auto& calls = bench.rec.Calls();
  EXPECT_EQ(test::CountCalls(calls, "glBlendFunc", {GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glDisable", {GL_DEPTH_TEST}), 1u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 66), 2u);
  EXPECT_EQ(test::Primitives(calls).size(), 2u);
  // Centre colours: disc 0 cyan, disc 1 purple, both opaque (alpha 0 under this blend).
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {32 / 255.0f, 199 / 255.0f, 251 / 255.0f, 0}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glColor4f", {114 / 255.0f, 38 / 255.0f, 113 / 255.0f, 0}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glVertex3f", {-2, -2, 0}), 1u);
  const test::TEndState end = test::EndState(calls);
  EXPECT_TRUE(end.depthTest && end.depthWrite && !end.blend);
}

// The centres fade out over the second after 26.4 seconds.
TEST(BlobBack, CentreAlphaFollowsTheClock) {
  const struct {
    float clock, alpha;
  } cases[] = {{0, 0}, {26.4f, 0}, {26.9f, 0.5f}, {27.4f, 1}, {40, 13.6f}};
  test::TEffectBench bench;
  for (const auto& c : cases) {
    TblobBack effect;
    bench.Init(effect);
    effect.Clock = c.clock;
    bench.Draw(effect, 0);
    const auto colors = bench.rec.Named("glColor4f");
    ASSERT_FALSE(colors.empty());
    EXPECT_NEAR(colors[0].args[3], c.alpha, 1e-5) << "clock " << c.clock;
    EXPECT_EQ(colors[1].args[3], 1);  // the rim always leaves the background
  }
}

}  // namespace
}  // namespace nt
