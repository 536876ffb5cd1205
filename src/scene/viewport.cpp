/*
 * Sets depth state, the viewport and the projection each time it acts, then switches to modelview
 * mode for its subtree; ReadBody turns a camera chunk into planes and a field of view.
 */
#include "scene/viewport.h"

#include "render/opengl/gl_table.h"
#include "scene/object_prefix.h"

namespace nt {

TgrViewPort::TgrViewPort(int32_t tag) : TgrTree(tag), AutoViewport(true), AutoAspect(true) {}

void TgrViewPort::Action() {
  gl.glDepthRange(DepthNear, DepthFar);
  gl.glDepthFunc(GLenum(DepthFunction));
  DepthTest ? gl.glEnable(GL_DEPTH_TEST) : gl.glDisable(GL_DEPTH_TEST);
  gl.glDepthMask(DepthWrite ? GL_TRUE : GL_FALSE);
  // Skipped when Left equals Width or Top equals Height; with Height 0 the aspect keeps its last
  // value.
  if (Left != Width && Top != Height) {
    if (AutoViewport) gl.glViewport(Left, Top, Width, Height);
    if (AutoAspect && Height != 0) Aspect = float(Width) / float(Height);
  }
  gl.glMatrixMode(GL_PROJECTION);
  gl.glLoadIdentity();
  if (Orthographic) {
    // Bottom and top are passed as Height and Top, so y grows downward.
    gl.glOrtho(Left, Width, Height, Top, NearPlane, FarPlane);
  } else {
    gl.gluPerspective(FieldOfView, Aspect, NearPlane, FarPlane);
  }
  gl.glMatrixMode(GL_MODELVIEW);
  Traverse();
}

void TgrViewPort::ReadBody(TByteReader& body) {
  ReadObjectPrefix(body, *this);
  const float angle = body.F32();
  FarPlane = body.F32();
  NearPlane = body.F32();
  body.Skip(4);  // a value no reader uses
  // A stored angle of 90 gives 90 - 20 = 70 degrees.
  FieldOfView = angle - angle / 4.5f;
}

}  // namespace nt
