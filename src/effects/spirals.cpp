#include "effects/spirals.h"

#include <cmath>
#include <numbers>

#include "effects/primitives.h"
#include "math/small_math.h"
#include "platform/net/net_debug.h"
#include "base/exception.h"
#include "render/opengl/gl_table.h"

namespace nt {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kGearZ = -0.0003f;
constexpr float kArmZ = 0.0003f;
constexpr int kDrawnArms = 2;

void Triangle(I3dRender* render, float x0, float y0, float x1, float y1, float x2, float y2) {
  render->BeginPoly(PolyFormat, pkTriangles, 3);
  render->Vertex3f(x0, y0, kGearZ);
  render->Vertex3f(x1, y1, kGearZ);
  render->Vertex3f(x2, y2, kGearZ);
  render->EndPoly();
}

// Ten teeth of base 0.4 and height 1 along one side of the hexagon, pointing out.
void RowOfTeeth(I3dRender* render) {
  const float a = float(4 * std::cos(kPi / 6) - 0.001);
  const float w = float(8 * std::sin(kPi / 6) / 10);
  float c = -5 * w;
  for (int i = 0; i < 10; ++i) {
    Triangle(render, a, c, a + 1, c + w / 2, a, c + w);
    c += w;
  }
}

// The hexagon, then eight turns of 60 degrees each adding a row of teeth and a
// spike on a corner (so two sides are visited twice).
void RecordGear(I3dContext* context, I3dRender* render) {
  render->Color4f(1, 1, 1, 0);
  render->BeginPoly(PolyFormat, pkTriangleFan, 6);
  for (int k = 0; k < 6; ++k)
    render->Vertex3f(float(4 * std::sin(k * kPi / 3)), float(4 * std::cos(k * kPi / 3)), kGearZ);
  render->EndPoly();
  context->PushMatrix(mkModelView);
  for (int turn = 0; turn < 8; ++turn) {
    context->Rotate(60, 0, 0, 1);
    RowOfTeeth(render);
    Triangle(render, -0.1f, 4, 0, 5, 0.1f, 4);
  }
  context->PopMatrix(mkModelView);
}

}  // namespace

void TSpirals::Init(I3dDevice*, I3dContext* context, I3dRender* render) {
  Debug().Print("Init Spirals");
  GearList = gl.glGenLists(1);
  if (GearList == 0) throw Exception("No display list left for the gear");
  gl.glNewList(GearList, GL_COMPILE);
  RecordGear(context, render);
  gl.glEndList();

  for (size_t i = 0; i < Arms.size(); ++i) {
    TArm& arm = Arms[i];
    arm.X0 = i % 2 == 0 ? -7 : 7;
    arm.Y0 = float(NextRandom() - 0.5);
    arm.ScaleX = float((NextRandom() + 1) * 3);
    arm.ScaleY = float(NextRandom() + 1);
    arm.PhaseA = arm.PhaseB = float(NextRandom() * 40);
  }
}

void TSpirals::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  Clock += dt;
  context->PushMatrix(mkModelView);
  context->SetLineWidth(2);
  // Slides in from the left during the first seconds, then circles.
  context->Translate(Min(Clock - 15, 3 * std::sin(Clock)), 3 * std::cos(1.3f * Clock), 0);
  context->Scale(0.3f, 0.3f, 0.32f);
  context->Rotate(45 * std::sin(Clock), 0, 0, 1);
  gl.glCallList(GearList);

  // Spirals of 2.5 turns whose radius grows with the square of the step.
  for (int a = 0; a < kDrawnArms; ++a) {
    const TArm& arm = Arms[size_t(a)];
    render->BeginPoly(PolyFormat, pkLineStrip, 51);
    for (int i = 10; i <= 60; ++i) {
      render->Color4f(1, 1, 1, 0);
      const float h = float(i * kPi / 10);
      const float r = float(i * i * 0.0003);
      render->Vertex3f(std::sin(h + arm.PhaseA - Clock) * r * arm.ScaleX + arm.X0,
                       std::cos(h + arm.PhaseB - Clock) * r * arm.ScaleY + arm.Y0, kArmZ);
    }
    render->EndPoly();
  }
  context->PopMatrix(mkModelView);
}

}  // namespace nt
