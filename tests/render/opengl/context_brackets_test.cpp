// Scene and primitive brackets and the messages the context raises.
#include <gtest/gtest.h>

#include <functional>

#include "recorded_context.h"
#include "base/exception.h"
#include "support/exception_message.h"

namespace nt {
namespace {

using test::MessageOf;
using test::TRecordedContext;

// Each case runs on a fresh recorded context, so bracket state never carries from one case into
// the next. The expected text is the message of the exception that the misuse raises.
TEST(ContextBrackets, MisuseRaisesTheBracketMessages) {
  struct TCase {
    const char* message;
    std::function<void(I3dContext&, I3dRender&)> action;
  };
  const TCase cases[] = {
      {"Called Endscene without a beginscene", [](I3dContext& c, I3dRender&) { c.EndScene(); }},
      {"Called Endscene without a beginscene",
       [](I3dContext& c, I3dRender&) {
         // Closing a scene twice fails only on the second EndScene, so the first
         // BeginScene/EndScene pair must leave the scene state fully reset.
         c.BeginScene();
         c.EndScene();
         c.EndScene();
       }},
      {"Not inside scene", [](I3dContext&, I3dRender& r) { r.BeginPoly(17, pkTriangles, 3); }},
      {"Called endpoly without a beginpoly call", [](I3dContext&, I3dRender& r) { r.EndPoly(); }},
      {"Called Endscene without a EndPoly",
       [](I3dContext& c, I3dRender& r) {
         // Ending the scene while a polygon is still open is caught before the scene closes.
         c.BeginScene();
         r.BeginPoly(17, pkTriangles, 3);
         c.EndScene();
       }},
      {"", [](I3dContext& c, I3dRender& r) {  // a second BeginPoly is the library's concern
         // An empty expected message means nothing is raised. The scene may be begun twice, and a
         // single EndPoly and a single EndScene then close everything.
         c.BeginScene();
         c.BeginScene();
         r.BeginPoly(17, pkTriangles, 3);
         r.BeginPoly(17, pkLines, 2);
         r.EndPoly();
         c.EndScene();
       }},
  };
  for (const TCase& c : cases) {
    TRecordedContext r;
    EXPECT_EQ(MessageOf([&] { c.action(r.Context(), r.Render()); }), c.message);
  }
}

TEST(ContextBrackets, EndPolyLeavesThePolygonEvenWhenTheLibraryFailed) {
  TRecordedContext r;
  r.Context().BeginScene();
  r.Render().BeginPoly(17, pkTriangles, 3);
  // One pending library error is queued, so the error check inside EndPoly finds
  // GL_INVALID_OPERATION and reports it in hex as 502.
  r.recorder.PushError(GL_INVALID_OPERATION);
  EXPECT_EQ(MessageOf([&] { r.Render().EndPoly(); }), "Begin/end poly failed with err:502");
  // The failed EndPoly still left the polygon. A second EndPoly therefore reports the missing
  // BeginPoly, and the scene can end without error.
  EXPECT_EQ(MessageOf([&] { r.Render().EndPoly(); }), "Called endpoly without a beginpoly call");
  EXPECT_NO_THROW(r.Context().EndScene());
}

TEST(ContextBrackets, BeginPolyMapsThePrimitiveKind) {
  // Kinds 0 to 6 map one to one onto these primitives, and the eighth kind, 7, maps to GL_POINTS
  // as well.
  const GLenum expected[] = {GL_POINTS,    GL_LINES,          GL_LINE_STRIP,   GL_LINE_LOOP,
                             GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_POINTS};
  TRecordedContext r;
  r.Context().BeginScene();
  for (uint8_t kind = 0; kind < 8; ++kind) {
    r.Render().BeginPoly(17, TPrimitiveKind(kind), 4);
    r.Render().EndPoly();
  }
  // Each BeginPoly issues exactly one glBegin, so the eight recorded calls line up with kinds 0 to
  // 7.
  const auto begins = r.ArgsOf("glBegin");
  ASSERT_EQ(begins.size(), 8u);
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(begins[k][0], expected[k]) << "kind " << k;
}

TEST(ContextErrors, SettersReportTheLibraryErrorInHex) {
  struct TCase {
    const char* message;
    int errorsBefore;  // pending errors; a setter that clears first swallows one
    std::function<void(I3dContext&)> action;
  };
  // SetBlendFunc clears one pending error first. With 500 and 501 queued it reports 501, and with
  // only one queued it raises nothing. The depth, texture and RGB setters do not clear first, so
  // the single queued 500 surfaces, even for the out-of-range depth mode 7.
  const TCase cases[] = {
      {"BlendFunc failed with err:501", 2, [](I3dContext& c) { c.SetBlendFunc(bfOne, bfOne); }},
      {"", 1, [](I3dContext& c) { c.SetBlendFunc(bfOne, bfOne); }},
      {"Depthmode failed with err:500", 1, [](I3dContext& c) { c.SetDepthMode(dmTestAndWrite); }},
      {"Depthmode failed with err:500", 1, [](I3dContext& c) { c.SetDepthMode(TDepthMode(7)); }},
      {"setCoordGeneration failed with err:500", 1,
       [](I3dContext& c) { c.SetCoordGeneration(0, gcS, gmSphereMap, nullptr); }},
      {"setTexture failed with err:500", 1,
       [](I3dContext& c) {
         T3dTextureParams p;
         p.Kind = tk2D;
         c.SetTexture(0, c.GetDevice()->CreateTexture(p).get());
       }},
      {"SetRGBMode failed with err:500", 1,
       [](I3dContext& c) { c.SetRGBMode(0, csNone, coNone, csNone, coNone, csNone, coNone, cfModulate, 1); }},
      {"setPointValues not implemented", 0, [](I3dContext& c) { c.SetPointValues(2); }},
  };
  for (const TCase& c : cases) {
    TRecordedContext r;
    // Errors are queued as GL_INVALID_ENUM plus e, that is 500 and then 501, and the cases above
    // show they are read back in that order.
    for (int e = 0; e < c.errorsBefore; ++e) r.recorder.PushError(GLenum(GL_INVALID_ENUM + e));
    EXPECT_EQ(MessageOf([&] { c.action(r.Context()); }), c.message);
  }
}

TEST(ContextErrors, AnUnselectableUnitIsNotAnError) {
  // With two texture units, unit 3 is out of range. Both setters return before making any call,
  // even the error check, so the queued error is never read.
  TRecordedContext r("GL_ARB_multitexture", 2);
  r.recorder.PushError(GL_INVALID_ENUM);
  EXPECT_NO_THROW(r.Context().SetCoordGeneration(3, gcS, gmSphereMap, nullptr));
  EXPECT_NO_THROW(
      r.Context().SetRGBMode(3, csTexture, coSrcColor, csNone, coNone, csNone, coNone, cfModulate, 1));
  EXPECT_TRUE(r.recorder.Calls().empty());
}

}  // namespace
}  // namespace nt
