// The rendering layer's interfaces. Everything outside the layer reaches it
// through these; one interface of an object is obtained from another with
// QueryAs<I>(...). Results come back as return values, never through out-parameters.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/ref_counted.h"
#include "render/types.h"

namespace nt {

class TDisplayModeSwitch;        // display-mode switcher (the platform's, handed over)
class TStream;                   // byte stream (resources; passed through, never read here)
class TBitmap;                   // decoded picture (base)
class T3dOpenglPixelformats;     // pixel format list (render/opengl)
struct I3dContext;
struct I3dImage;
struct I3dTexture;
struct I3dTiming;

// Shared shape of the face, index and vertex lists; each derived interface declares its own IID
// and names its base as Parent.
struct I3dValueList : IUnknownBase {
  // MakeGuid runs at compile time here, so a malformed identity string stops the build instead of
  // failing at run time.
  static constexpr TGuid IID = MakeGuid("{133EAAB9-757B-44D5-BE6E-F05E555C89F4}");
  using Parent = IUnknownBase;
  virtual void SetCapacity(int32_t n) = 0;
  virtual void SetCount(int32_t n) = 0;
  virtual void SetStride(int32_t n) = 0;
  virtual float* GetData() = 0;  // the storage itself, GetCapacity() * GetStride() values
  virtual int32_t GetCapacity() = 0;
  virtual int32_t GetCount() = 0;
  virtual int32_t GetStride() = 0;
  // GetItem and SetItem address element i as untyped memory of GetStride values; callers cast to
  // the element type of the derived list.
  virtual void* GetItem(int32_t i) = 0;
  virtual void SetItem(int32_t i, const void* src) = 0;
  virtual void InsertValues(int32_t at, int32_t n) = 0;
  virtual void Add(const void* src) = 0;
};

// Holds T3dFace elements; Tv3dObject::Draw passes the address of element 0 to
// I3dRender::DrawIndexed.
struct I3dFaceList : I3dValueList {
  static constexpr TGuid IID = MakeGuid("{C117EE2F-3BBB-4411-9D5D-73D300651EFE}");
  using Parent = I3dValueList;
  virtual void AddFace(const T3dFace& f) = 0;
  virtual void AddPrimitive(int32_t first, int32_t count, TPrimitiveKind kind) = 0;
};

// Handed to the render object with SetIndexList, next to the vertex list, before DrawIndexed.
struct I3dIndexList : I3dValueList {
  static constexpr TGuid IID = MakeGuid("{BEE3F628-E278-4144-9A7A-6A34106A2536}");
  using Parent = I3dValueList;
  virtual void AddIndex(int32_t i) = 0;
};

// Which components an element holds follows from the set given to SetComponents, as the null
// getters and the -1 offsets show.
struct I3dVertexList : I3dValueList {
  static constexpr TGuid IID = MakeGuid("{A869363F-7D24-4964-9159-D1F336FF7E88}");
  using Parent = I3dValueList;
  // Component addresses of element i; null for a component the set lacks.
  virtual TVec3f* GetPosition(int32_t i) = 0;
  virtual TVec3f* GetNormal(int32_t i) = 0;
  virtual TVec4f* GetColor(int32_t i) = 0;
  virtual TVec2f* GetTexCoord(int32_t i) = 0;
  virtual TVec3f* GetExtraB(int32_t i) = 0;
  virtual TVec3f* GetExtraA(int32_t i) = 0;
  virtual void SetComponents(TVertexComponents s) = 0;
  virtual void UpdateLayout() = 0;
  virtual void AddVertex() = 0;
  virtual TVertexComponents GetComponents() = 0;
  virtual void Position(float x, float y, float z) = 0;
  virtual void PositionV(const TVec3f& p) = 0;
  virtual void Normal(float x, float y, float z) = 0;
  virtual void NormalV(const TVec3f& n) = 0;
  virtual void Color(float r, float g, float b, float a) = 0;
  virtual void ColorV(const TVec4f& c) = 0;
  virtual void TexCoord(uint8_t unit, float s, float t) = 0;
  virtual void TexCoordV(uint8_t unit, const TVec2f& t) = 0;
  // Value offset of a component inside an element, -1 when absent.
  virtual int32_t GetOffset(int component) = 0;
};

// Immediate drawing between BeginPoly and EndPoly, or indexed drawing: Tv3dObject::Draw sets the
// vertex and index lists first, then calls DrawIndexed with a face batch.
struct I3dRender : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{10A81CB5-6AD1-4573-9101-F6966257E083}");
  using Parent = IUnknownBase;
  virtual void BeginPoly(int32_t format, TPrimitiveKind kind, int32_t count) = 0;
  virtual void Vertex3f(float x, float y, float z) = 0;
  virtual void Vertex4f(float x, float y, float z, float w) = 0;
  virtual void Normal3f(float x, float y, float z) = 0;
  virtual void Color4f(float r, float g, float b, float a) = 0;
  virtual void Color(uint32_t packed) = 0;  // 0xAARRGGBB
  virtual void SecondaryColor4f(float r, float g, float b, float a) = 0;
  virtual void SecondaryColor(uint32_t packed) = 0;
  // The texture coordinate calls take the texture unit first, as the context's texture setters do.
  virtual void TexCoord1f(uint8_t unit, float s) = 0;
  virtual void TexCoord2f(uint8_t unit, float s, float t) = 0;
  virtual void TexCoord3f(uint8_t unit, float s, float t, float r) = 0;
  virtual void TexCoord4f(uint8_t unit, float s, float t, float r, float q) = 0;
  virtual void EndPoly() = 0;
  virtual void SetVertexList(I3dVertexList* list) = 0;
  virtual void SetIndexList(I3dIndexList* list) = 0;
  virtual void DrawIndexed(const T3dFace* batch) = 0;
};

// Frame timing handed out by I3dDevice::GetTiming; total time is the only reading in double
// precision.
struct I3dTiming : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{75C16CBD-7B1A-41C3-ACDC-C87135469810}");
  using Parent = IUnknownBase;
  virtual void Reset() = 0;
  virtual void Tick() = 0;
  virtual void TickAdd() = 0;
  virtual float GetFrameTime() = 0;
  virtual double GetTotalTime() = 0;
  virtual float GetFps() = 0;
  virtual float GetAverageFps() = 0;
  virtual float GetRecentFps() = 0;
  virtual int32_t GetFrameCount() = 0;
};

struct I3dDevice;

// The drawing surface and its state: matrices, blending, depth, materials, lights and texture
// units, plus its window or offscreen size. T3dOpenglContext implements it.
struct I3dContext : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{12340603-8F0A-401A-8CCB-A74C14A0D601}");
  using Parent = IUnknownBase;
  // In the OpenGL context, MakeCurrent binds its drawable and rendering handle, and ReleaseCurrent
  // unbinds both.
  virtual void MakeCurrent() = 0;
  virtual void ReleaseCurrent() = 0;
  virtual void SetViewport(const TViewportParams& v) = 0;
  virtual void ResetViewport() = 0;
  virtual void SetTexture(uint8_t unit, I3dTexture* tex) = 0;
  virtual void SetCoordGeneration(uint8_t unit, TGenCoord coord, TGenMode mode, const float* plane) = 0;
  virtual void SetTextureEnvColor(uint8_t unit, const TVec4f& color) = 0;
  // Per-unit combiner setup: three source and operand pairs, the function that joins them, and a
  // scale; SetAlphaMode takes the same arguments for alpha.
  virtual void SetRGBMode(uint8_t unit, TCombineSource source0, TCombineOperand operand0,
                          TCombineSource source1, TCombineOperand operand1, TCombineSource source2,
                          TCombineOperand operand2, TCombineFunction func, float scale) = 0;
  virtual void SetAlphaMode(uint8_t unit, TCombineSource source0, TCombineOperand operand0,
                            TCombineSource source1, TCombineOperand operand1, TCombineSource source2,
                            TCombineOperand operand2, TCombineFunction func, float scale) = 0;
  // Of the matrix calls, only LoadMatrix, GetMatrix, PushMatrix and PopMatrix name a matrix kind;
  // the others take no kind argument.
  virtual void SetMatrixMode(TMatrixKind kind) = 0;
  virtual TMatrixKind GetMatrixMode() = 0;
  virtual void SetPerspective(float fov, float aspect, float zNear, float zFar) = 0;
  virtual void SetOrtho(float left, float right, float bottom, float top, float zNear,
                        float zFar) = 0;
  virtual void LoadIdentity() = 0;
  virtual void Translate(float x, float y, float z) = 0;
  virtual void Rotate(float angle, float x, float y, float z) = 0;
  virtual void Scale(float x, float y, float z) = 0;
  virtual void LookAt(const TVec3f& eye, const TVec3f& center, const TVec3f& up) = 0;
  virtual void LoadMatrix(TMatrixKind kind, const TMatrix4f& m) = 0;
  virtual TMatrix4f GetMatrix(TMatrixKind kind) = 0;
  virtual void PushMatrix(TMatrixKind kind) = 0;
  virtual void PopMatrix(TMatrixKind kind) = 0;
  virtual void SetClearValues(const TClearValues& c) = 0;
  virtual void SetLineWidth(float w) = 0;
  virtual void SetPointValues(float size) = 0;
  virtual void SetBlendFunc(TBlendFactor src, TBlendFactor dst) = 0;
  virtual void SetDepthMode(TDepthMode m) = 0;
  virtual void SetDepthRange(const TVec2f& r) = 0;
  virtual TVec2f GetDepthRange() = 0;
  virtual float GetAspect() = 0;
  virtual float GetFov() = 0;
  virtual void SetColorMask(bool r, bool g, bool b, bool a) = 0;
  virtual void SetMaterial(const TMaterial& m) = 0;
  virtual void SetMaterialValues(TMaterialFace face, const TVec4f& ambient, const TVec4f& diffuse,
                                 const TVec4f& specular, const TVec4f& emission,
                                 float shininess) = 0;
  virtual void SetLighting(bool on) = 0;
  virtual void SetLightEnabled(uint8_t index, bool on) = 0;
  virtual TContextCaps GetCaps() = 0;
  // In the OpenGL context, EndScene throws unless BeginScene came first and no polygon is still
  // open.
  virtual void BeginScene() = 0;
  virtual void EndScene() = 0;
  // The OpenGL context turns the color, depth and stencil flags into the matching GL clear bits.
  virtual void Clear(TClearBuffers b) = 0;
  // In the OpenGL context, a framed window also has its margins cleared to black after the swap.
  virtual void SwapBuffers() = 0;
  // The OpenGL context returns a new counted reference to the device set with SetDevice.
  virtual TRef<I3dDevice> GetDevice() = 0;
  virtual void SetDevice(I3dDevice* d) = 0;
  // In the OpenGL context, setting a window fetches its drawable; a null handle clears the
  // drawable, and setting the same handle again keeps it.
  virtual TWindowHandle GetWindowHandle() = 0;
  virtual void SetWindowHandle(TWindowHandle wnd) = 0;
  // With offscreen on, the OpenGL context reports its stored offscreen width and height instead of
  // the window's client area.
  virtual bool GetOffscreen() = 0;
  virtual void SetOffscreen(bool on) = 0;
  virtual int32_t GetWidth() = 0;
  virtual void SetWidth(int32_t w) = 0;
  virtual int32_t GetHeight() = 0;
  virtual void SetHeight(int32_t h) = 0;
  // T3dImage::AssignContext treats a depth below 1 as 1.
  virtual int32_t GetDepth() = 0;
  virtual void SetDepth(int32_t d) = 0;
  virtual void Initialize(const TContextParams& p) = 0;
  // The OpenGL context reads GL_RGBA unsigned bytes, so buffer must hold width * height * 4 bytes.
  virtual void ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height, void* buffer) = 0;
};

// T3dImage raises each size below 1 to 1, and it uses a non-null Data in place without ever
// freeing it.
struct T3dImageInfo {
  int32_t Width = 0, Height = 0, Depth = 0;
  T3dImageFormat Format = ifNone;
  void* Data = nullptr;  // null asks the image to allocate
};

// T3dImage implements it; each setup call (AssignBitmap, SetupFromInfo, Setup, AssignContext,
// MakeNormalCubeFace) replaces the size and the format.
struct I3dImage : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{53F554B6-4ABA-4B6F-8C81-2E5F287934F7}");
  using Parent = IUnknownBase;
  virtual void LoadFromFile(std::string_view name) = 0;
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void AssignBitmap(const TBitmap& bitmap) = 0;
  virtual void SetupFromInfo(const T3dImageInfo& info) = 0;
  // T3dImage leaves this empty.
  virtual void Reserved() = 0;
  // Returns the new pixel pointer, or null when the image has no pixels.
  virtual void* FlipVertical() = 0;
  virtual void* GetData() = 0;
  virtual int32_t GetWidth() = 0;
  virtual int32_t GetHeight() = 0;
  virtual int32_t GetDepth() = 0;
  virtual T3dImageFormat GetFormat() = 0;
  // GetGrey, GetRGB and GetPixel read slice 0 only and expect x and y inside the image.
  virtual int32_t GetGrey(int32_t x, int32_t y) = 0;
  virtual void GetRGB(int32_t x, int32_t y, uint8_t rgb[3]) = 0;
  virtual uint32_t GetPixel(int32_t x, int32_t y) = 0;
  virtual void LoadFromFileName(const char* name) = 0;
  virtual void Setup(void* data, int32_t width, int32_t height, int32_t depth, T3dImageFormat format) = 0;
  virtual void AssignContext(I3dContext* context) = 0;
  // Faces 0 to 5 each give a square RGB map of normals; T3dImage sets up the buffer even for a
  // higher face but fills nothing.
  virtual void MakeNormalCubeFace(int32_t size, uint8_t face) = 0;
  // T3dImage returns itself.
  virtual void* GetObject() = 0;
  // In T3dImage this is ikFresh until set up, ikBuffer after Setup, and ikContext after
  // AssignContext.
  virtual T3dImageKind GetKind() = 0;
  virtual TRef<I3dContext> GetContext() = 0;
  // Does anything only for a context-bound image, where it overwrites the pixels with the
  // context's read-back from (0, 0).
  virtual void ReadFromContext() = 0;
};

struct T3dTextureParams {
  int32_t Width = 0, Height = 0, Depth = 0;
  TMipmapMode Mipmap = mmNone;
  TTextureWrap Wrap = twClamp;
  bool Filter = false;
  TTextureFormat Format = tfUseImage;
  TTextureKind Kind = tkNone;
  TRef<I3dContext> Context;
  TRef<I3dImage> Image;
};

struct I3dTexture : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{4585FF82-ADBB-4432-A1CD-3527E176E403}");
  using Parent = IUnknownBase;
  virtual void AllocateImages() = 0;
  virtual TRef<I3dDevice> GetDevice() = 0;
  virtual void SetDevice(I3dDevice* d) = 0;
  virtual void SetParams(const T3dTextureParams& p) = 0;
  virtual void MakeNormalCubeMap(int32_t size) = 0;
  virtual TTextureSize GetSize(int32_t index) = 0;
  // Returns a T3dImageInfo, the same record that I3dImage::SetupFromInfo accepts.
  virtual T3dImageInfo GetImageInfo(int32_t index) = 0;
  virtual void Update(int32_t a, int32_t b) = 0;
  virtual TTextureKind GetKind() = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  virtual TRef<I3dImage> GetImage(int32_t index) = 0;
  virtual TRef<I3dContext> GetSourceContext(int32_t index) = 0;
  virtual void Upload() = 0;
  virtual void Bind() = 0;
};

struct I3dDevice : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{C1084F7D-D675-4869-B002-C79AC4E71F96}");
  using Parent = IUnknownBase;
  virtual TRef<I3dContext> GetMainContext() = 0;
  virtual void SetMainContext(I3dContext* c) = 0;
  virtual TRef<I3dContext> CreateContext(TWindowHandle wnd, const TContextParams& params) = 0;
  virtual TRef<I3dTexture> CreateTexture(const T3dTextureParams& params) = 0;
  virtual TRef<I3dTexture> CreateNormalCubeMap(int32_t size) = 0;
  virtual TRef<I3dTiming> GetTiming() = 0;
  virtual void ReservedQuery(void** x) = 0;
  // The three extra arguments are not read. Skip non-zero: nothing happens (null result).
  virtual TRef<I3dTexture> CreateTextureFromFile(const char* fileName, int32_t extra1,
                                                 int32_t extra2, int32_t extra3, uint8_t mipmap,
                                                 bool filter, uint8_t wrap, uint8_t format,
                                                 uint8_t kind, uint8_t skip) = 0;
};

// Adds only its own IID to I3dRender, so it can be asked for separately through QueryAs.
struct I3dVertexbuffer : I3dRender {
  static constexpr TGuid IID = MakeGuid("{6B474DB8-B935-41BD-B184-B19839DA490F}");
  using Parent = I3dRender;
};

// Private faces of the OpenGL implementation.
struct I3dOpenglDeviceAccess : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{C6AD3552-FE71-4AD5-8180-A6B5A8BCD7E3}");
  using Parent = IUnknownBase;
  virtual T3dOpenglPixelformats* GetPixelformats(TSurfaceHandle dc) = 0;
  virtual TDisplayModeSwitch* AcquireResChange() = 0;
};

struct I3dOpenglContextAccess : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{A82E5175-C314-4322-824F-87F7D0C3A2F5}");
  using Parent = IUnknownBase;
  // In the OpenGL context, SetRC adopts a handle without owning it, so the destructor leaves it
  // alone; offscreen contexts share the first context's handle this way.
  virtual TGLContextHandle GetRC() = 0;
  virtual void SetRC(TGLContextHandle rc) = 0;
  virtual int32_t GetPixelFormatIndex() = 0;
  virtual void SetPixelFormatIndex(int32_t i) = 0;
};

struct I3dOpenglTextureAccess : IUnknownBase {
  static constexpr TGuid IID = MakeGuid("{ADE7A6F2-EA23-461F-BE9B-9545ECC4AE81}");
  using Parent = IUnknownBase;
  virtual uint32_t GetTextureName() = 0;
  virtual void SetTextureName(uint32_t name) = 0;
  virtual void UploadImages() = 0;
};

}  // namespace nt
