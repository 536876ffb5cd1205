/*
 * Checks the closing scene effect. It covers the camera's position and rotation tracks, the five
 * meshes and word tables Init loads from a scene file and pictures in a temporary directory, and
 * what one Draw issues. From the recorder it reads, for each mesh and plane, the texture,
 * environment, blend and sphere mapping in force, and for each mesh the material whose diffuse
 * pointer reaches glMaterialfv. It also reads the three picture planes' geometry and the words'
 * sinking, swaying, colours and visibility. FloaterTest declares TFloaterData first, so the files
 * exist before Init and outlive the effect.
 */
#include "effects/floater.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "effect_bench.h"
#include "scene/scene_test_files.h"
#include "support/temp_files.h"
#include "support/working_directory.h"

namespace nt {
namespace {

TEST(Floater, CameraTracksHoldThenFlyAndStop) {
  TAnim position, rotation;
  // Each case evaluates both tracks at time u and reads channels 0 to 2; the camera holds at the
  // origin up to 2.5 and stays at its last key from 30 on.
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
    // Ids rise from 1 in this order, and each mesh is one triangle, which is why
    // InitLoadsTheFiveObjects expects three vertices per mesh.
    for (const char* name : {"ChamferBox01", "Sk\xE4rm01", "OilTank01", "Speaker1", "Sphere01"}) {
      scene.Add(test::TriangleMesh(id++, name));
    }
    // Names are taken literally in file mode, backslash included.
    dir_.Write("resources\\tv.z3u", scene.Bytes());
    for (const char* picture : {"Dizuvod orchidsFrames3_2.tga", "Plastic_orchids-flowers.tga",
                                "Plastic_orchids-background.tga", "sphere.tga", "sphere1.tga"}) {
      // Each picture is a 2 by 2, 24-bit image, so its 12 bytes are 4 pixels of 3 channels, all
      // set to 90.
      dir_.Write(std::string("resources\\") + picture, test::TgaBytes(2, 2, 24, std::vector<uint8_t>(12, 90)));
    }
  }

 private:
  test::TTempDir dir_;
  // Declared after dir_, so the directory changes only once dir_ exists, and is restored before
  // dir_ is destroyed.
  test::TWorkingDirectory inDir_{dir_.Path()};
};

class FloaterTest : public ::testing::Test {
 protected:
  FloaterTest() {
    // Init gets the context but no render view.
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
  // One sample each from the name and verb tables shows Init filled them with their fixed values.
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
  // d is the distance at which a 30.8-high picture fills a 60 degree view: 15.4 / tan 30° ≈ 26.67,
  // so the held camera sits at z 1.1 - 26.67.
  const double d = 30.8 / (2 * std::tan(30 * 3.14159265358979 / 180));
  EXPECT_NEAR(translate[0].args[0], 0.5, 1e-5);
  EXPECT_NEAR(translate[0].args[1], -0.6, 1e-5);
  EXPECT_NEAR(translate[0].args[2], 1.1 - d, 1e-4);
  // The frame sets its own projection, with near plane 1 and far plane 500, at the bench's aspect.
  EXPECT_EQ(test::CountCalls(calls, "gluPerspective", {60, 800.0f / 600, 1, 500}), 1u);
  EXPECT_EQ(test::CountCalls(calls, "glEnable", {GL_LIGHT0}), 1u);
  // Five glDrawElements are the five meshes, and three four-vertex fans are the picture planes.
  EXPECT_EQ(bench_.rec.Count("glDrawElements"), 5u);
  EXPECT_EQ(test::CountPrimitives(calls, GL_TRIANGLE_FAN, 4), 3u);
  EXPECT_TRUE(test::MatrixStacksBalanced(calls));
  EXPECT_FALSE(test::EndState(calls).blend);
}

// What a mesh or plane is drawn with: its texture (0 for none), the texture
// environment, the blend pair (0, 0 while blending is off) and whether both
// coordinates come from sphere mapping.
struct TDrawState {
  double texture = 0, environment = 0, source = 0, destination = 0;
  bool sphereMap = false;
  bool operator==(const TDrawState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TDrawState& s) {
  // The GL enum fields print in hex so a mismatch is easy to read; the stream returns to decimal
  // for the flag.
  return out << "{texture " << s.texture << ", env 0x" << std::hex << s.environment << ", blend 0x" << s.source
             << " 0x" << s.destination << std::dec << ", sphere map " << s.sphereMap << "}";
}

// The state at every mesh (glDrawElements) and every textured plane (a fan).
std::vector<TDrawState> DrawStates(const std::vector<test::TGLCall>& calls) {
  std::vector<TDrawState> out;
  // These follow state as GL keeps it: the last bind, environment and blend pair persist across
  // draws, and texture generation is tracked per coordinate both by enable and by mode.
  double bound = 0, environment = 0, source = 0, destination = 0;
  bool textured = false, blending = false;
  std::map<double, bool> generating;
  std::map<double, double> generation;
  for (const auto& c : calls) {
    const bool on = c.name == "glEnable";
    if (on || c.name == "glDisable") {
      if (c.args[0] == GL_TEXTURE_2D) textured = on;
      if (c.args[0] == GL_BLEND) blending = on;
      // Every enable goes into this map, so the GL_TEXTURE_GEN_S and GL_TEXTURE_GEN_T flags are
      // read from it along with all the others.
      generating[c.args[0]] = on;
    }
    if (c.name == "glBindTexture") bound = c.args[1];
    if (c.name == "glTexEnvi" && c.args[1] == GL_TEXTURE_ENV_MODE) environment = c.args[2];
    if (c.name == "glBlendFunc") source = c.args[0], destination = c.args[1];
    if (c.name == "glTexGeni") generation[c.args[0]] = c.args[2];
    // A snapshot at each mesh and each fan reports texture and blend as 0 while they are disabled;
    // an expected {} also means no environment had been set yet.
    if (c.name == "glDrawElements" || (c.name == "glBegin" && c.args[0] == GL_TRIANGLE_FAN)) {
      // Sphere mapping needs both coordinates enabled and both generated in GL_SPHERE_MAP mode.
      const bool sphere = generating[GL_TEXTURE_GEN_S] && generating[GL_TEXTURE_GEN_T] &&
                          generation[GL_S] == GL_SPHERE_MAP && generation[GL_T] == GL_SPHERE_MAP;
      out.push_back(
          {textured ? bound : 0, environment, blending ? source : 0, blending ? destination : 0, sphere});
    }
  }
  return out;
}

double NameOf(const TRef<I3dTexture>& texture) {
  // Gives the GL name behind the texture, to compare with glBindTexture's second argument.
  return QueryAs<I3dOpenglTextureAccess>(texture)->GetTextureName();
}

TEST_F(FloaterTest, EachMeshAndPlaneHasItsOwnTextureEnvironmentAndBlend) {
  bench_.Draw(floater_, 0.5f);
  const double replace = GL_REPLACE, decal = GL_DECAL, alpha = GL_SRC_ALPHA, inverse = GL_ONE_MINUS_SRC_ALPHA;
  // Entries follow draw order: three plain meshes, the sphere-mapped ball, three picture planes,
  // then the screen, which is sphere-mapped in decal mode with one-minus-alpha as source and alpha
  // as destination.
  const std::vector<TDrawState> expected = {
      {},                                                      // box
      {},                                                      // tank
      {},                                                      // speaker
      {NameOf(floater_.SphereTex), replace, 0, 0, true},       // mirror ball
      {NameOf(floater_.BackgroundTex), replace, 0, 0, false},  // background plane
      {NameOf(floater_.FlowerTex), replace, alpha, inverse, false},
      {NameOf(floater_.FrameTex), replace, alpha, inverse, false},
      {NameOf(floater_.ScreenTex), decal, inverse, alpha, true},  // television screen
  };
  EXPECT_EQ(DrawStates(bench_.rec.Calls()), expected);
}

std::array<float, 4> Channels(const TVec4f& c) { return {c.x, c.y, c.z, c.w}; }

// Each mesh is lit by its own material record, found through the diffuse
// colour the frame hands to the material call just before the mesh.
TEST_F(FloaterTest, EachMeshIsLitByItsOwnMaterial) {
  bench_.Draw(floater_, 0.5f);
  const struct {
    const char* mesh;
    TVec4f ambient, diffuse, specular;
  } expected[] = {
      {"box", {0, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 0}},
      {"tank", {0, 0, 0, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}},
      {"speaker", {0, 0, 0, 0}, {1, 0.5f, 0.2f, 0}, {1, 1, 1, 0}},
      {"mirror ball", {0, 0, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}},
      {"television screen", {0, 0, 0, 0.7f}, {0, 0, 1, 0.7f}, {1, 1, 1, 0.7f}},
  };
  std::vector<const TMaterial*> used;
  // Resetting on every diffuse call makes an address that matches no record show as null rather
  // than as the previous material.
  const TMaterial* current = nullptr;
  for (const auto& c : bench_.rec.Calls()) {
    if (c.name == "glMaterialfv" && c.args[1] == GL_DIFFUSE) {
      current = nullptr;
      // The recorder holds glMaterialfv's pointer argument as a number, so each record is matched
      // by the address of its Diffuse.x.
      for (const TMaterial& m : floater_.Materials)
        if (c.args[2] == double(reinterpret_cast<uintptr_t>(&m.Diffuse.x))) current = &m;
    }
    // Each mesh takes the material of the last diffuse call before it.
    if (c.name == "glDrawElements") used.push_back(current);
  }
  ASSERT_EQ(used.size(), std::size(expected));
  for (size_t i = 0; i < used.size(); ++i) {
    const auto& e = expected[i];
    ASSERT_NE(used[i], nullptr) << e.mesh;
    EXPECT_EQ(used[i]->Face, mfFrontAndBack) << e.mesh;
    EXPECT_EQ(Channels(used[i]->Ambient), Channels(e.ambient)) << e.mesh;
    EXPECT_EQ(Channels(used[i]->Diffuse), Channels(e.diffuse)) << e.mesh;
    EXPECT_EQ(Channels(used[i]->Specular), Channels(e.specular)) << e.mesh;
    // Channels({}) is all zeros, so no material emits light.
    EXPECT_EQ(Channels(used[i]->Emission), Channels({})) << e.mesh;
    EXPECT_EQ(used[i]->Shininess, 100) << e.mesh;
  }
}

// The three planes are the 4:3 picture 30.8 units high, textured corner to corner.
TEST_F(FloaterTest, PlanesAreTheFourThreePictureThirtyPointEightHigh) {
  bench_.Draw(floater_, 0.5f);
  // A half height of 15.4 gives 30.8 in all, and the half width 15.4 * 4 / 3 ≈ 20.53 keeps 4:3.
  const double h = 15.4, w = 15.4 * 4 / 3;
  const std::vector<std::vector<double>> corners = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
  // Texture corners pair with vertex corners in the same order, so (0, 0) lands on (-w, -h) and
  // the picture is not flipped.
  const std::vector<std::vector<double>> coords = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  size_t fans = 0;
  const auto& calls = bench_.rec.Calls();
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name != "glBegin" || calls[i].args[0] != GL_TRIANGLE_FAN) continue;
    ++fans;
    std::vector<std::vector<double>> vertices, textures;
    // Scans forward to this bracket's glEnd; the outer loop later passes over these inner calls
    // because none of them is a fan's glBegin.
    for (size_t j = i + 1; j < calls.size() && calls[j].name != "glEnd"; ++j) {
      if (calls[j].name == "glVertex3f") vertices.push_back(calls[j].args);
      if (calls[j].name == "glTexCoord2f") textures.push_back(calls[j].args);
    }
    ASSERT_EQ(vertices.size(), 4u);
    ASSERT_EQ(textures.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
      for (size_t a = 0; a < 3; ++a) EXPECT_NEAR(vertices[k][a], corners[k][a], 1e-5) << "fan " << fans;
      EXPECT_EQ(textures[k], coords[k]) << "fan " << fans;
    }
  }
  EXPECT_EQ(fans, 3u);
}

// Words sink by (sin((slot + dt) / 5) + 1) * 0.01 plus dt times their list's
// rate, sway with the clock and keep their list's colour.
TEST_F(FloaterTest, WordsSinkAndSwayAtTheirListsRatesInTheirListsColours) {
  // Moving every word to y 100 leaves only the three placed below inside the view.
  for (auto* positions : {&floater_.NamePositions, &floater_.VerbPositions})
    for (auto& p : *positions) p.y = 100;  // out of view
  floater_.NamePositions[0].y = 3;
  floater_.NamePositions[3].y = -2;
  floater_.VerbPositions[2].y = 1;
  // The sway is computed at clock 2.5, so Draw advances the clock by dt before it places the
  // words.
  floater_.Clock = 2;
  const float dt = 0.5f;
  bench_.Draw(floater_, dt);
  const double clock = 2.5;

  const struct {
    const char* what;
    // A reference into the effect, read after Draw, so it holds the sunk height.
    const TVec3f& at;
    // slot is the word's index in its list, y0 its height before Draw, x its horizontal place,
    // sink its list's rate per second and sway its offset at clock 2.5.
    double slot, y0, x, sink, sway;
    std::vector<double> colour;
    // The letter count glCallLists is expected to receive, the length of the word.
    size_t letters;
  } cases[] = {
      {"tamsk", floater_.NamePositions[0], 0, 3, 3, 1.3, std::sin(clock * 1.3), {1, 1, 1, 0}, 5},
      {"sundrift", floater_.NamePositions[3], 3, -2, 0, 1.3, std::sin(clock * 1.3), {1, 1, 1, 0}, 8},
      {"sleep with", floater_.VerbPositions[2], 2, 1, -6, 1.2, std::sin(clock), {0.8f, 0.8f, 1, 0}, 10},
  };
  // The word's own translation and colour come just before its lists.
  std::vector<std::vector<double>> moves, colours, letters;
  std::vector<double> move, colour;
  // Keeps the last translation and colour and copies them at each glCallLists, which draws one
  // word.
  for (const auto& c : bench_.rec.Calls()) {
    if (c.name == "glTranslatef") move = c.args;
    if (c.name == "glColor4f") colour = c.args;
    if (c.name == "glCallLists") {
      moves.push_back(move);
      colours.push_back(colour);
      letters.push_back(c.args);
    }
  }
  ASSERT_EQ(moves.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const auto& c = cases[i];
    // For example, for tamsk, slot 0 with dt 0.5 gives (sin 0.1 + 1) * 0.01 ≈ 0.011, plus 0.5 *
    // 1.3 = 0.65, so y ≈ 3 - 0.661 = 2.339.
    const double y = c.y0 - ((std::sin((c.slot + dt) / 5) + 1) * 0.01 + dt * c.sink);
    test::ExpectClose(c.at.y, y, std::string(c.what) + " sinks");
    EXPECT_EQ(letters[i][0], double(c.letters)) << c.what;
    // The sway is added to the word's x; names sway with sin(clock * 1.3) and verbs with
    // sin(clock).
    test::ExpectClose(moves[i][0], c.sway + c.x, std::string(c.what) + " sways");
    test::ExpectClose(moves[i][1], y, std::string(c.what) + " height");
    EXPECT_EQ(colours[i], c.colour) << c.what;
  }
}

TEST_F(FloaterTest, WordsShowOnlyStrictlyInsideTheView) {
  // With dt 0 a word sinks by 0.01 * (sin(slot / 5) + 1) per frame.
  floater_.NamePositions[0].y = 3;        // in view
  // Slot 1 sinks by 0.01 * (sin 0.2 + 1) ≈ 0.012, to about -7.007, past the -7 edge.
  floater_.NamePositions[1].y = -6.995f;  // sinks out of view this frame
  // Slot 0 sinks 0.01 * (sin 0 + 1) = 0.01, to exactly 7, which the strict bound keeps out of
  // view.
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
