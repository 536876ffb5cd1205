// Render state, matrices and texture stages as OpenGL calls.
#include <gtest/gtest.h>

#include "recorded_context.h"

namespace nt {
namespace {

using test::Address;
using test::TRecordedContext;
using TArgs = std::vector<double>;

// This extension string switches on both texture combiners and multitexture.
constexpr const char* kAllCombine = "GL_EXT_texture_env_combine GL_ARB_texture_env_combine GL_ARB_multitexture";

TEST(ContextState, BlendFactorsMapOntoTheLibrary) {
  // One entry per blend factor in enum order. The last two factors reuse GL_SRC_ALPHA and
  // GL_ONE_MINUS_SRC_ALPHA.
  const GLenum factors[] = {GL_ZERO,
                            GL_ONE,
                            GL_SRC_COLOR,
                            GL_ONE_MINUS_SRC_COLOR,
                            GL_SRC_ALPHA,
                            GL_ONE_MINUS_SRC_ALPHA,
                            GL_DST_ALPHA,
                            GL_ONE_MINUS_DST_ALPHA,
                            GL_DST_COLOR,
                            GL_ONE_MINUS_DST_COLOR,
                            GL_SRC_ALPHA_SATURATE,
                            GL_SRC_ALPHA,
                            GL_ONE_MINUS_SRC_ALPHA};
  TRecordedContext r;
  for (uint8_t f = bfZero; f <= bfBothInvSrcAlpha; ++f) {
    // Clearing the recorder for each factor limits every check to the calls of one SetBlendFunc: a
    // single glBlendFunc and a single enable of GL_BLEND.
    r.recorder.Clear();
    r.Context().SetBlendFunc(TBlendFactor(f), bfOne);
    EXPECT_EQ(r.ArgsOf("glBlendFunc"), (std::vector<TArgs>{{double(factors[f]), GL_ONE}})) << int(f);
    EXPECT_EQ(r.ArgsOf("glEnable"), (std::vector<TArgs>{{GL_BLEND}}));
  }
}

TEST(ContextState, BlendZeroZeroSwitchesBlendingOff) {
  TRecordedContext r;
  // Zero for both factors is treated as blending off: GL_BLEND is disabled and no glBlendFunc is
  // made.
  r.Context().SetBlendFunc(bfZero, bfZero);
  EXPECT_EQ(r.recorder.Count("glBlendFunc"), 0u);
  EXPECT_EQ(r.ArgsOf("glDisable"), (std::vector<TArgs>{{GL_BLEND}}));
}

TEST(ContextState, DepthModes) {
  struct TCase {
    TDepthMode mode;
    std::vector<std::string> calls;
    std::vector<TArgs> maskArgs;
  };
  // Both testing modes call glEnable and then set the depth mask, GL_TRUE only when writing.
  // dmNoTest only disables, and the unknown mode 3 makes no state call at all. Every mode ends
  // with the error check.
  const TCase cases[] = {
      {dmTestAndWrite, {"glEnable", "glDepthMask", "glGetError"}, {{GL_TRUE}}},
      {dmTestNoWrite, {"glEnable", "glDepthMask", "glGetError"}, {{GL_FALSE}}},
      {dmNoTest, {"glDisable", "glGetError"}, {}},
      {TDepthMode(3), {"glGetError"}, {}},
  };
  for (const TCase& c : cases) {
    TRecordedContext r;
    r.Context().SetDepthMode(c.mode);
    EXPECT_EQ(r.recorder.Names(), c.calls) << int(c.mode);
    EXPECT_EQ(r.ArgsOf("glDepthMask"), c.maskArgs) << int(c.mode);
  }
}

TEST(ContextState, ClearSelectsBuffersButNeverAccumulation) {
  struct TCase {
    TClearBuffers buffers;
    GLbitfield mask;
  };
  // Each cb bit maps to its OpenGL buffer bit. With 0xF the three known bits are cleared and bit 3
  // is dropped.
  const TCase cases[] = {
      {cbColor | cbDepth, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT},
      {cbStencil, GL_STENCIL_BUFFER_BIT},
      {8, 0},  // bit 3, accumulation among the clear values, clears nothing here
      {0xF, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT},
  };
  for (const TCase& c : cases) {
    TRecordedContext r;
    r.Context().Clear(c.buffers);
    EXPECT_EQ(r.ArgsOf("glClear"), (std::vector<TArgs>{{double(c.mask)}})) << int(c.buffers);
  }
}

TEST(ContextState, ClearValuesSetOnlyTheSelectedParts) {
  TRecordedContext r;
  TClearValues v;
  v.Parts = cpColor | cpStencil;
  v.Color = {0.1f, 0.2f, 0.3f, 1};
  v.Stencil = 5;
  r.Context().SetClearValues(v);
  // Only the parts named in Parts produce calls, colour before stencil. The unselected part makes
  // no call.
  EXPECT_EQ(r.recorder.Names(), (std::vector<std::string>{"glClearColor", "glClearStencil"}));
  EXPECT_EQ(r.ArgsOf("glClearStencil")[0], TArgs{5});
}

TEST(ContextState, ResetViewportCoversTheWindowOrClipsToTheOffscreenRectangle) {
  TRecordedContext r;
  // The current depth range is read back and applied again, so 0.25 and 0.75 pass straight through
  // to glDepthRange.
  r.recorder.SetFloats(GL_DEPTH_RANGE, {0.25f, 0.75f});
  // The window context covers its full 800 × 600 client area, sets the scissor box to the same
  // rectangle and disables the scissor test.
  r.Context().ResetViewport();
  EXPECT_EQ(r.ArgsOf("glViewport")[0], (TArgs{0, 0, 800, 600}));
  EXPECT_EQ(r.ArgsOf("glDepthRange")[0], (TArgs{0.25, 0.75}));
  EXPECT_EQ(r.ArgsOf("glScissor")[0], (TArgs{0, 0, 800, 600}));
  EXPECT_EQ(r.ArgsOf("glDisable"), (std::vector<TArgs>{{GL_SCISSOR_TEST}}));

  TContextParams size;
  size.Width = 64;
  size.Height = 32;
  // A later context is offscreen. Its viewport and scissor use its own 64 × 32 size, and the
  // scissor test is enabled to clip to that rectangle.
  const TRef<I3dContext> offscreen = r.Device().CreateContext(nullptr, size);
  r.recorder.Clear();
  offscreen->ResetViewport();
  EXPECT_EQ(r.ArgsOf("glViewport")[0], (TArgs{0, 0, 64, 32}));
  EXPECT_EQ(r.ArgsOf("glScissor")[0], (TArgs{0, 0, 64, 32}));
  EXPECT_EQ(r.ArgsOf("glEnable"), (std::vector<TArgs>{{GL_SCISSOR_TEST}}));
}

TEST(ContextState, MaterialGoesToTheChosenFace) {
  TRecordedContext r;
  TMaterial m;
  m.Face = mfBack;
  m.Shininess = 12;
  r.Context().SetMaterial(m);
  // There are four colour calls in ambient, diffuse, specular, emission order, each with GL_BACK
  // as the face, followed by shininess 12 as a single float.
  const auto colours = r.ArgsOf("glMaterialfv");
  ASSERT_EQ(colours.size(), 4u);
  const GLenum parts[] = {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(colours[i][0], GL_BACK);
    EXPECT_EQ(colours[i][1], parts[i]);
  }
  EXPECT_EQ(r.ArgsOf("glMaterialf")[0], (TArgs{GL_BACK, GL_SHININESS, 12}));
}

TEST(ContextMatrix, ModeIsCachedAndUnavailableKindsChangeNothing) {
  TRecordedContext r("GL_ARB_multitexture", 2);
  I3dContext& c = r.Context();
  // Model-view is the initial cached mode, so selecting it again makes no call.
  EXPECT_EQ(c.GetMatrixMode(), mkModelView);
  c.SetMatrixMode(mkModelView);
  EXPECT_TRUE(r.recorder.Calls().empty()) << "model-view is the initial mode";

  // Blend matrices and texture unit 2 are unavailable, since with two units only 0 and 1 exist.
  // The call returns and the cached mode stays model-view.
  c.SetMatrixMode(mkBlend1);    // no blend matrices
  c.SetMatrixMode(mkTexture2);  // unit 2 of 2
  EXPECT_TRUE(r.recorder.Calls().empty());
  EXPECT_EQ(c.GetMatrixMode(), mkModelView);

  c.SetMatrixMode(mkProjection);
  // The cache skips the repeated projection selection. Texture 1 sets GL_TEXTURE mode and then
  // selects the unit with glActiveTextureARB.
  c.SetMatrixMode(mkProjection);
  c.SetMatrixMode(mkTexture1);
  EXPECT_EQ(r.recorder.Names(), (std::vector<std::string>{"glMatrixMode", "glMatrixMode", "glActiveTextureARB"}));
  EXPECT_EQ(r.ArgsOf("glMatrixMode"), (std::vector<TArgs>{{GL_PROJECTION}, {GL_TEXTURE}}));
  EXPECT_EQ(r.ArgsOf("glActiveTextureARB")[0], TArgs{GL_TEXTURE1_ARB});
  EXPECT_EQ(c.GetMatrixMode(), mkTexture1);
}

TEST(ContextMatrix, GetMatrixReadsTheKindWithoutChangingTheMode) {
  TRecordedContext r;
  std::vector<GLfloat> projection(16);
  for (int i = 0; i < 16; ++i) projection[size_t(i)] = float(i);
  // The queued projection matrix holds 0 to 15, so element 15 reading 15 shows that all sixteen
  // values came from GL_PROJECTION_MATRIX.
  r.recorder.SetFloats(GL_PROJECTION_MATRIX, projection);
  const TMatrix4f m = r.Context().GetMatrix(mkProjection);
  EXPECT_EQ(m[15], 15.f);
  // A blend kind has no matrix of its own and is read as model-view, which is the second
  // glGetFloatv. Neither read changes the matrix mode.
  r.Context().GetMatrix(mkBlend2);
  EXPECT_EQ(r.ArgsOf("glGetFloatv")[1][0], GL_MODELVIEW_MATRIX);
  EXPECT_EQ(r.recorder.Count("glMatrixMode"), 0u);
}

TEST(ContextMatrix, PerspectiveIsRememberedAndLoadMatrixSelectsTheKind) {
  TRecordedContext r;
  // Field of view and aspect are stored as given, and they are passed with near 1 and far 100 to
  // gluPerspective.
  r.Context().SetPerspective(60, 4.f / 3, 1, 100);
  EXPECT_EQ(r.Context().GetFov(), 60.f);
  EXPECT_EQ(r.Context().GetAspect(), 4.f / 3);
  EXPECT_EQ(r.ArgsOf("gluPerspective")[0], (TArgs{60, double(4.f / 3), 1, 100}));

  TMatrix4f m;
  // LoadMatrix selects the projection mode first and then loads straight from the matrix's own
  // storage.
  r.Context().LoadMatrix(mkProjection, m);
  EXPECT_EQ(r.ArgsOf("glMatrixMode")[0], TArgs{GL_PROJECTION});
  EXPECT_EQ(r.ArgsOf("glLoadMatrixf")[0], TArgs{Address(m.m)});
}

TEST(ContextTextureStages, SetTextureBindsEnablesAndRemembersTheTarget) {
  TRecordedContext r("GL_ARB_multitexture", 2);
  T3dTextureParams p;
  p.Kind = tkCubeMap;
  const TRef<I3dTexture> cube = r.Device().CreateTexture(p);
  // Creating the texture makes its own calls, so the recorder is cleared after the name is read.
  const double name = QueryAs<I3dOpenglTextureAccess>(cube)->GetTextureName();
  r.recorder.Clear();

  r.Context().SetTexture(0, cube.get());
  EXPECT_EQ(r.ArgsOf("glBindTexture")[0], (TArgs{GL_TEXTURE_CUBE_MAP, name}));
  EXPECT_EQ(r.ArgsOf("glEnable")[0], TArgs{GL_TEXTURE_CUBE_MAP});

  r.recorder.Clear();
  // Passing null disables the target remembered for the unit, here the cube map rather than
  // GL_TEXTURE_2D.
  r.Context().SetTexture(0, nullptr);
  EXPECT_EQ(r.ArgsOf("glDisable"), (std::vector<TArgs>{{GL_TEXTURE_CUBE_MAP}}));

  r.recorder.Clear();
  // Unit 3 with two units makes no call. Unit 1 is selected, and its unchanged target,
  // GL_TEXTURE_2D, is disabled.
  r.Context().SetTexture(3, cube.get());  // only two units
  r.Context().SetTexture(1, nullptr);
  EXPECT_EQ(r.recorder.Names(), (std::vector<std::string>{"glActiveTextureARB", "glDisable"}));
  EXPECT_EQ(r.ArgsOf("glDisable")[0], TArgs{GL_TEXTURE_2D}) << "unit 1 still has its initial target";
}

TEST(ContextTextureStages, WithoutMultitextureOnlyTheCachedUnitIsSelectable) {
  TRecordedContext r("", 4);
  // With the entry point removed and the extension flag cleared, unit 0, the cached active unit,
  // still gets its disable, while unit 1 makes no call.
  gl.glActiveTextureARB = nullptr;  // a driver that lacks the entry point
  glExtensionStates[extMultitexture] = 0;
  r.Context().SetTexture(0, nullptr);
  r.Context().SetTexture(1, nullptr);
  EXPECT_EQ(r.recorder.Names(), std::vector<std::string>{"glDisable"});
}

TEST(ContextTextureStages, RGBModeUsesTheCombinerOrThePlainMode) {
  struct TCase {
    const char* what;
    const char* extensions;
    TCombineSource source0, source1, source2;
    TCombineFunction func;
    std::vector<TArgs> envi;
  };
  // Without a first source, only the plain environment mode is set, GL_BLEND for interpolation.
  // Without a combiner extension, add-signed falls back to GL_ADD. With the combiner, each used
  // argument gets a source and an operand, and the unused third argument is skipped.
  const TCase cases[] = {
      {"no source: plain mode only",
       kAllCombine,
       csNone,
       csTexture,
       csTexture,
       cfInterpolate,
       {{GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND}}},
      {"no combiner: plain mode",
       "",
       csTexture,
       csTexture,
       csTexture,
       cfAddSigned,
       {{GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD}}},
      {"combiner, two arguments",
       "GL_EXT_texture_env_combine",
       csTexture,
       csPrimaryColor,
       csNone,
       cfModulate,
       {{GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE_ARB},
        {GL_TEXTURE_ENV, GL_SOURCE0_RGB_ARB, GL_TEXTURE},
        {GL_TEXTURE_ENV, GL_OPERAND0_RGB_ARB, GL_SRC_COLOR},
        {GL_TEXTURE_ENV, GL_SOURCE1_RGB_ARB, GL_PRIMARY_COLOR_ARB},
        {GL_TEXTURE_ENV, GL_OPERAND1_RGB_ARB, GL_ONE_MINUS_SRC_COLOR},
        {GL_TEXTURE_ENV, GL_COMBINE_RGB_ARB, GL_MODULATE}}},
  };
  for (const TCase& c : cases) {
    TRecordedContext r(c.extensions);
    // Operands coSrcColor and coInvSrcColor map to GL_SRC_COLOR and GL_ONE_MINUS_SRC_COLOR. The
    // scale 2 goes through glTexEnvf only when the combiner is set up.
    r.Context().SetRGBMode(0, c.source0, coSrcColor, c.source1, coInvSrcColor, c.source2, coSrcAlpha, c.func,
                           2);
    EXPECT_EQ(r.ArgsOf("glTexEnvi"), c.envi) << c.what;
    EXPECT_EQ(r.recorder.Count("glTexEnvf"), c.envi.size() > 1 ? 1u : 0u) << c.what;
  }
}

TEST(ContextTextureStages, AlphaModeNeedsTheARBCombinerAndAlwaysSetsArgumentOne) {
  {
    // The EXT combiner alone is not enough for the alpha mode, so nothing is called.
    TRecordedContext r("GL_EXT_texture_env_combine");
    r.Context().SetAlphaMode(0, csTexture, coSrcAlpha, csNone, coNone, csNone, coNone, cfModulate, 1);
    EXPECT_TRUE(r.recorder.Calls().empty());
  }
  TRecordedContext r(kAllCombine);
  r.Context().SetAlphaMode(0, csTexture, coSrcAlpha, csNone, coNone, csNone, coNone, cfModulate, 4);
  // Argument 1 is set even though its source is csNone, with 0 for both its source and its
  // operand. Argument 2 is not set.
  EXPECT_EQ(r.ArgsOf("glTexEnvi"), (std::vector<TArgs>{{GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE_ARB},
                                                        {GL_TEXTURE_ENV, GL_SOURCE0_ALPHA_ARB, GL_TEXTURE},
                                                        {GL_TEXTURE_ENV, GL_OPERAND0_ALPHA_ARB, GL_SRC_ALPHA},
                                                        {GL_TEXTURE_ENV, GL_SOURCE1_ALPHA_ARB, 0},
                                                        {GL_TEXTURE_ENV, GL_OPERAND1_ALPHA_ARB, 0},
                                                        {GL_TEXTURE_ENV, GL_COMBINE_ALPHA_ARB, GL_MODULATE}}));
  // The scale 4 goes to GL_ALPHA_SCALE as a float.
  EXPECT_EQ(r.ArgsOf("glTexEnvf")[0], (TArgs{GL_TEXTURE_ENV, GL_ALPHA_SCALE, 4}));
}

TEST(ContextTextureStages, CoordGenerationSetsModeAndPlane) {
  TRecordedContext r;
  const float plane[4] = {1, 0, 0, 0};
  // Eye-linear generation on T sets the mode, passes the plane by address as GL_EYE_PLANE and
  // enables GL_TEXTURE_GEN_T.
  r.Context().SetCoordGeneration(0, gcT, gmEyeLinear, plane);
  EXPECT_EQ(r.ArgsOf("glTexGeni")[0], (TArgs{GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR}));
  EXPECT_EQ(r.ArgsOf("glTexGenfv")[0], (TArgs{GL_T, GL_EYE_PLANE, Address(plane)}));
  EXPECT_EQ(r.ArgsOf("glEnable")[0], TArgs{GL_TEXTURE_GEN_T});

  r.recorder.Clear();
  // gmOff disables generation for the coordinate, makes no mode or plane call, and then checks for
  // errors.
  r.Context().SetCoordGeneration(0, gcQ, gmOff, nullptr);
  EXPECT_EQ(r.recorder.Names(), (std::vector<std::string>{"glDisable", "glGetError"}));
  EXPECT_EQ(r.ArgsOf("glDisable")[0], TArgs{GL_TEXTURE_GEN_Q});
}

}  // namespace
}  // namespace nt
