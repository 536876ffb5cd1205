// The OpenGL rendering context: render state, matrices, texture stages, scene
// and primitive brackets (I3dContext), immediate-mode and indexed drawing
// (I3dRender), and the device's access to its handles.
//
// The first context of a device owns the rendering context it creates; later
// (offscreen) contexts share it and draw into a rectangle of the same window.
#pragma once

#include <array>
#include <cstdint>

#include <GL/gl.h>

#include "render/interfaces.h"
#include "render/opengl/gl_entry_points.h"

namespace nt {

class T3dOpenglContext final
    : public TInterfacedObject<I3dOpenglContextAccess, I3dRender, I3dContext> {
 public:
  static constexpr int kMaxTextureUnits = 8;

  T3dOpenglContext();

  // I3dOpenglContextAccess
  TGLContextHandle GetRC() override { return rc_; }
  // A handle given here is shared: this context never deletes it.
  void SetRC(TGLContextHandle rc) override;
  int32_t GetPixelFormatIndex() override { return pixelFormatIndex_; }
  void SetPixelFormatIndex(int32_t i) override { pixelFormatIndex_ = i; }

  // I3dRender (context_draw.cpp)
  void BeginPoly(int32_t format, TPrimitiveKind kind, int32_t count) override;
  void Vertex3f(float x, float y, float z) override;
  void Vertex4f(float x, float y, float z, float w) override;
  void Normal3f(float x, float y, float z) override;
  void Color4f(float r, float g, float b, float a) override;
  void Color(uint32_t packed) override;
  void SecondaryColor4f(float r, float g, float b, float a) override;
  void SecondaryColor(uint32_t packed) override;
  void TexCoord1f(uint8_t unit, float s) override;
  void TexCoord2f(uint8_t unit, float s, float t) override;
  void TexCoord3f(uint8_t unit, float s, float t, float r) override;
  void TexCoord4f(uint8_t unit, float s, float t, float r, float q) override;
  void EndPoly() override;
  void SetVertexList(I3dVertexList* list) override;
  void SetIndexList(I3dIndexList* list) override;
  void DrawIndexed(const T3dFace* batch) override;

  // I3dContext: binding, presenting, brackets (context.cpp)
  void MakeCurrent() override;
  void ReleaseCurrent() override;
  void BeginScene() override;
  void EndScene() override;
  void Clear(TClearBuffers b) override;
  void SwapBuffers() override;
  TRef<I3dDevice> GetDevice() override;
  void SetDevice(I3dDevice* d) override { device_ = d; }
  TWindowHandle GetWindowHandle() override { return wnd_; }
  void SetWindowHandle(TWindowHandle wnd) override;
  bool GetOffscreen() override { return offscreen_; }
  void SetOffscreen(bool on) override { offscreen_ = on; }
  int32_t GetWidth() override;
  void SetWidth(int32_t w) override { offscreenWidth_ = w; }
  int32_t GetHeight() override;
  void SetHeight(int32_t h) override { offscreenHeight_ = h; }
  int32_t GetDepth() override { return offscreenDepth_; }
  void SetDepth(int32_t d) override { offscreenDepth_ = d; }
  TContextCaps GetCaps() override { return caps_; }
  void ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height, void* buffer) override;

  // I3dContext: initialisation (context_init.cpp)
  void Initialize(const TContextParams& p) override;

  // I3dContext: render state (context_state.cpp)
  void SetViewport(const TViewportParams& v) override;
  void ResetViewport() override;
  void SetClearValues(const TClearValues& c) override;
  void SetLineWidth(float w) override;
  void SetPointValues(float size) override;
  void SetBlendFunc(TBlendFactor src, TBlendFactor dst) override;
  void SetDepthMode(TDepthMode m) override;
  void SetDepthRange(const TVec2f& r) override;
  TVec2f GetDepthRange() override;
  void SetColorMask(bool r, bool g, bool b, bool a) override;
  void SetMaterial(const TMaterial& m) override;
  void SetMaterialValues(TMaterialFace face, const TVec4f& ambient, const TVec4f& diffuse,
                         const TVec4f& specular, const TVec4f& emission, float shininess) override;
  void SetLighting(bool on) override;
  void SetLightEnabled(uint8_t index, bool on) override;

  // I3dContext: matrices and camera (context_matrix.cpp)
  void SetMatrixMode(TMatrixKind kind) override;
  TMatrixKind GetMatrixMode() override { return matrixMode_; }
  void SetPerspective(float fov, float aspect, float zNear, float zFar) override;
  void SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar) override;
  void LoadIdentity() override;
  void Translate(float x, float y, float z) override;
  void Rotate(float angle, float x, float y, float z) override;
  void Scale(float x, float y, float z) override;
  void LookAt(const TVec3f& eye, const TVec3f& center, const TVec3f& up) override;
  void LoadMatrix(TMatrixKind kind, const TMatrix4f& m) override;
  TMatrix4f GetMatrix(TMatrixKind kind) override;
  void PushMatrix(TMatrixKind kind) override;
  void PopMatrix(TMatrixKind kind) override;
  float GetAspect() override { return aspect_; }
  float GetFov() override { return fov_; }

  // I3dContext: texture stages (context_texture_stages.cpp)
  void SetTexture(uint8_t unit, I3dTexture* tex) override;
  void SetCoordGeneration(uint8_t unit, TGenCoord coord, TGenMode mode, const float* plane) override;
  void SetTextureEnvColor(uint8_t unit, const TVec4f& color) override;
  void SetRGBMode(uint8_t unit, TCombineSource source0, TCombineOperand operand0, TCombineSource source1,
                  TCombineOperand operand1, TCombineSource source2, TCombineOperand operand2,
                  TCombineFunction func, float scale) override;
  void SetAlphaMode(uint8_t unit, TCombineSource source0, TCombineOperand operand0, TCombineSource source1,
                    TCombineOperand operand1, TCombineSource source2, TCombineOperand operand2,
                    TCombineFunction func, float scale) override;

 private:
  ~T3dOpenglContext() override;

  TClientArea ClientArea() const;
  // Paints black what lies around a framed window's picture.
  void ClearMargins();

  // Makes the unit the active one; false when it cannot be selected.
  bool SelectTextureUnit(uint8_t unit);
  void ActivateTextureUnit(uint8_t unit);
  void QueryCaps();
  void TakeFullscreen(const TContextParams& p);
  void ChoosePixelFormatAndCreateRC(T3dOpenglPixelformats& formats, const TContextParams& p);

  TContextCaps caps_;
  std::array<GLenum, kMaxTextureUnits> unitTargets_;
  TWindowHandle wnd_ = nullptr;
  TSurfaceHandle dc_ = nullptr;
  TGLContextHandle rc_ = nullptr;
  bool ownsRC_ = false;
  I3dDevice* device_ = nullptr;  // not counted: the device outlives its contexts
  TMatrixKind matrixMode_ = mkModelView;
  bool inScene_ = false;
  bool inPoly_ = false;
  bool offscreen_ = false;
  // The window's area as the last viewport reset found it; margins only when framed.
  TClientArea framed_;
  int32_t offscreenWidth_ = 0;
  int32_t offscreenHeight_ = 0;
  int32_t offscreenDepth_ = 0;
  float aspect_ = 0;
  float fov_ = 0;
  uint8_t activeUnit_ = 0;
  int32_t pixelFormatIndex_ = 0;
  TRef<I3dIndexList> indexList_;
};

TRef<I3dContext> CreateOpenglContext();

}  // namespace nt
