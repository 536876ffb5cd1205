// Camera and viewport: depth state, the viewport rectangle and the projection.
#pragma once

#include <cstdint>

#include <GL/gl.h>

#include "scene/scene_node.h"

namespace nt {

class TgrViewPort : public TgrTree {
 public:
  TgrViewPort() = default;
  // The tagged form also fits the viewport and the aspect to the rectangle.
  explicit TgrViewPort(int32_t tag);

  void Action() override;

  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Orthographic = false;
  float FarPlane = 1000.0f;
  float NearPlane = 1.0f;
  float FieldOfView = 60.0f;  // degrees, vertical
  bool AutoViewport = false;
  double DepthNear = 0.0, DepthFar = 1.0;
  int32_t DepthFunction = GL_LESS;
  bool DepthTest = true;
  bool DepthWrite = true;
  bool AutoAspect = false;
  float Aspect = 4.0f / 3.0f;

 protected:
  // "CAMR": the stored angle A gives a field of view of A - A/4.5 degrees.
  void ReadBody(TByteReader& body) override;
};

}  // namespace nt
