#include "effects/floater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effect_bench.h"
#include "scene/scene_test_files.h"
#include "support/temp_files.h"
#include "support/working_directory.h"

namespace nt {
namespace {

TEST(Floater, CameraTracksHoldThenFlyAndStop) {
  TAnim position, rotation;
  MakeFloaterTracks(position, rotation);
  const struct {
    double u;
    TVec3f p, r;
  } cases[] = {
      {0, {0, 0, 0}, {0, 0, 0}},           {2.5, {0, 0, 0}, {0, 0, 0}},
      {10, {0, 0, 40}, {0, 5, 10}},        {25, {40, 30, 240}, {100, -10, -90}},
      {30, {-800, 600, 360}, {320, 400, -180}}, {100, {-800, 600, 360}, {320, 400, -180}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(position.Evaluate(c.u));
    ASSERT_TRUE(rotation.Evaluate(c.u));
    EXPECT_NEAR(position.Value(0), c.p.x, 1e-4) << c.u;
    EXPECT_NEAR(position.Value(1), c.p.y, 1e-4) << c.u;
    EXPECT_NEAR(position.Value(2), c.p.z, 1e-4) << c.u;
    EXPECT_NEAR(rotation.Value(0), c.r.x, 1e-4) << c.u;
    EXPECT_NEAR(rotation.Value(1), c.r.y, 1e-4) << c.u;
    EXPECT_NEAR(rotation.Value(2), c.r.z, 1e-4) << c.u;
  }
  // Between keys the flight moves on smoothly: half way from 40 to 80.
  position.Evaluate(12.5);
  EXPECT_GT(position.Value(2), 40);
  EXPECT_LT(position.Value(2), 80);
}

// A working directory with the scene file and pictures the closing scene opens.
class TFloaterData {
 public:
  TFloaterData() {
    test::TSceneBytes scene;
    int32_t id = 1;
    for (const char* name : {"ChamferBox01", "Sk\xE4rm01", "OilTank01", "Speaker1", "Sphere01"}) {
      scene.Add(test::TriangleMesh(id++, name));
    }
    // Names are taken literally in file mode, backslash included.
    dir_.Write("resources\\tv.z3u", scene.Bytes());
    for (const char* picture : {"Dizuvod orchidsFrames3_2.tga", "Plastic_orchids-flowers.tga",
                                "Plastic_orchids-background.tga", "sphere.tga", "sphere1.tga"}) {
      dir_.Write(std::string("resources\\") + picture, test::TgaBytes(2, 2, 24, std::vector<uint8_t>(12, 90)));
    }
  }

 private:
  test::TTempDir dir_;
  test::TWorkingDirectory inDir_{dir_.Path()};
};

class FloaterTest : public ::testing::Test {
 protected:
  FloaterTest() {
    bench_.Init(floater_, true);
    // The frame's own camera, which the closing scene measures its planes by.
    bench_.setup.context->SetPerspective(60, 800.0f / 600, 0.1f, 100);
  }

  TFloaterData data_;
  test::TEffectBench bench_;
  TFloater floater_;
};

TEST_F(FloaterTest, InitLoadsTheFiveObjects) {
  for (const Tv3dObject* mesh : {floater_.Box.get(), floater_.Screen.get(), floater_.Tank.get(),
                                 floater_.Speaker.get(), floater_.Sphere.get()}) {
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Vertices()->GetCount(), 3);
  }
  EXPECT_EQ(floater_.StartDelay, 10);
  EXPECT_EQ(floater_.Names[1], "MarbleFern");
  EXPECT_EQ(floater_.VerbPositions[2].x, -6);
  EXPECT_EQ(floater_.VerbPositions[7].y, 79);
}

TEST_F(FloaterTest, HoldsTheCameraBeforeTheDelayAndLeavesStateAsItFoundIt) {
  bench_.Draw(floater_, 0.5f);
  const auto& calls = bench_.rec.Calls();
  const auto translate = bench_.rec.Named("glTranslatef");
  ASSERT_FALSE(translate.empty());
  const double d = 30.8 / (2 * std::tan(30 * 3.14159265358979 / 180));
  EXPECT_NEAR(translate[0].args[0], 0.5, 1e-5);
  EXPECT_NEAR(translate[0].args[1], -0.6, 1e-5);
  EXPECT_NEAR(translate[0].args[2], 1.1 - d, 1e-4);
  EXPECT_EQ(test::CountCalls(calls, "gluPerspective", {60, 800.0f / 600, 1, 500}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glEnable", {GL_LIGHT0}), 1u);
  EXPECT_EQ(bench_.rec.Count("glDrawElements"), 5u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 4), 3u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  EXPECT_FALSE(test::EndState(calls).blend);
}

TEST_F(FloaterTest, WordsShowOnlyStrictlyInsideTheView) {
  // With dt 0 a word sinks by 0.01 * (sin(slot / 5) + 1) per frame.
  floater_.NamePositions[0].y = 3;        // in view
  floater_.NamePositions[1].y = -6.995f;  // sinks out of view this frame
  floater_.VerbPositions[0].y = 7.01f;    // comes down to 7: not yet in view
  bench_.Draw(floater_, 0);
  const auto lists = bench_.rec.Named("glCallLists");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].args[0], 5);  // "tamsk"
  // Empty slots draw nothing but keep sinking.
  EXPECT_LT(floater_.NamePositions[12].y, 0);
  EXPECT_LT(floater_.VerbPositions[0].y, 7.01f);
}

}  // namespace
}  // namespace nt
