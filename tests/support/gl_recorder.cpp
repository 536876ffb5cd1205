/*
 * Implements the recording table declared in the header. Constructing a TGLRecorder saves the
 * global gl table, the extension states and the previously active recorder, zeroes the extension
 * states, makes itself active and points every table entry at a generated Rec_ stub. Each stub
 * first records its name and its arguments, turned into doubles, on the active recorder, then
 * returns what TReply gives for that entry: true for bool, a value-initialised result otherwise,
 * or an answer taken from the recorder's settings for the specialised entries. The destructor puts
 * the saved state back, which is what lets recorders nest. MakeRecordingSetup builds a device,
 * context and renderer over the active recorder.
 */
#include "support/gl_recorder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "render/opengl/device.h"

namespace nt::test {
namespace {

// The innermost live recorder. Stubs are installed only while one exists, so Active() below
// dereferences it without a check.
TGLRecorder* activeRecorder = nullptr;

TGLRecorder& Active() { return *activeRecorder; }

// Pointers are recorded as their address value and everything else by plain conversion, so an enum
// argument appears as its numeric value.
template <class T>
double AsNumber(T v) {
  if constexpr (std::is_pointer_v<T>)
    return double(reinterpret_cast<uintptr_t>(v));
  else
    return double(v);
}

// Keeps the arguments in call order, one double per argument.
template <class... A>
std::vector<double> Numbers(A... a) {
  return {AsNumber(a)...};
}

// A non-null handle that no real object lives at.
template <class T>
T FakeHandle(uintptr_t n) {
  // Callers pass a fresh name from NextNames, so successive handles differ.
  return reinterpret_cast<T>(uintptr_t(0x7E000000) + n);
}

// How many values glGet* writes for a name (1 unless listed).
size_t ValueCount(GLenum pname) {
  // Used only when a test set no answer for pname, to decide how many zeros to write; an unset
  // GL_VIEWPORT, for example, gets four zeros.
  switch (pname) {
    case GL_MODELVIEW_MATRIX:
    case GL_PROJECTION_MATRIX:
    case GL_TEXTURE_MATRIX: return 16;
    case GL_VIEWPORT:
    case GL_SCISSOR_BOX:
    case GL_COLOR_CLEAR_VALUE:
    case GL_ACCUM_CLEAR_VALUE:
    case GL_CURRENT_COLOR:
    case GL_CURRENT_TEXTURE_COORDS:
    case GL_CURRENT_RASTER_POSITION:
    case GL_COLOR_WRITEMASK:
    case GL_LIGHT_MODEL_AMBIENT:
    case GL_FOG_COLOR: return 4;
    case GL_CURRENT_NORMAL: return 3;
    case GL_DEPTH_RANGE:
    case GL_MAX_VIEWPORT_DIMS:
    case GL_POINT_SIZE_RANGE:
    case GL_LINE_WIDTH_RANGE:
    case GL_POLYGON_MODE: return 2;
    default: return 1;
  }
}

template <class T>
void Answer(const std::map<GLenum, std::vector<T>>& answers, GLenum pname, T* out) {
  // A set answer is copied in full, so its length, not ValueCount, decides how many values are
  // written.
  if (!out) return;
  const auto set = answers.find(pname);
  if (set != answers.end())
    std::copy(set->second.begin(), set->second.end(), out);
  else
    std::fill_n(out, ValueCount(pname), T(0));
}

// Declared ahead because the surfGetProcAddress reply needs it, while the stubs it returns are
// only defined further down.
void* ExtensionStub(const char* name);

// The answer of a stub: a value-initialised result, except that surface calls
// succeed and the entries specialised below answer from the recorder.
template <auto Entry>
struct TReply {
  // The bool case makes surface calls succeed; for a void entry R() is an empty return, for
  // numbers zero, for pointers null.
  template <class R, class... A>
  static R Call(A...) {
    if constexpr (std::is_same_v<R, bool>)
      return true;
    else
      return R();
  }
};

// Pops the queue, so errors pushed with PushError come back one per call.
template <>
struct TReply<&TGLTable::glGetError> {
  template <class R>
  static R Call() {
    return Active().NextError();
  }
};

template <>
struct TReply<&TGLTable::glGetString> {
  template <class R>
  static R Call(GLenum name) {
    // Static, so the returned pointer stays valid after the call; the extensions string is a
    // member of the recorder and lasts as long as it does, unchanged.
    static const std::string version = "1.1 recorder";
    const std::string& answer = name == GL_EXTENSIONS ? Active().Extensions() : version;
    return reinterpret_cast<R>(answer.c_str());
  }
};

template <>
struct TReply<&TGLTable::glGetIntegerv> {
  template <class R>
  static R Call(GLenum pname, GLint* out) {
    Active().AnswerIntegers(pname, out);
  }
};

template <>
struct TReply<&TGLTable::glGetFloatv> {
  template <class R>
  static R Call(GLenum pname, GLfloat* out) {
    Active().AnswerFloats(pname, out);
  }
};

template <>
struct TReply<&TGLTable::glGenTextures> {
  template <class R>
  static R Call(GLsizei n, GLuint* textures) {
    // Each texture takes its own name from the counter: asking for 3 when the next name is 5 gives
    // 5, 6, 7.
    for (GLsizei i = 0; i < n; ++i) textures[i] = Active().NextNames(1);
  }
};

template <>
struct TReply<&TGLTable::glGenLists> {
  template <class R>
  static R Call(GLsizei range) {
    // Reserves a contiguous block of range names and returns the first, matching glGenLists; a
    // range of 0 or less gives 0.
    return Active().NextNames(range);
  }
};

template <>
struct TReply<&TGLTable::gluNewTess> {
  template <class R>
  static R Call() {
    return FakeHandle<R>(Active().NextNames(1));
  }
};

template <>
struct TReply<&TGLTable::surfGetDrawable> {
  template <class R>
  static R Call(TWindowHandle wnd) {
    // The drawable is the window handle itself, so the context is created on whatever handle was
    // passed in.
    return wnd;
  }
};

template <>
struct TReply<&TGLTable::surfCreateContext> {
  template <class R>
  static R Call(TSurfaceHandle) {
    return FakeHandle<R>(Active().NextNames(1));
  }
};

template <>
struct TReply<&TGLTable::surfDescribePixelFormat> {
  template <class R>
  static R Call(TSurfaceHandle, int index, TPixelFormatDescriptor* out) {
    const auto& formats = Active().PixelFormats();
    // Indices are 1-based; an index outside 1..count leaves out untouched, and the count is
    // returned either way.
    if (out && index >= 1 && size_t(index) <= formats.size()) *out = formats[size_t(index) - 1];
    return R(formats.size());
  }
};

template <>
struct TReply<&TGLTable::surfGetProcAddress> {
  template <class R>
  static R Call(const char* name) {
    // Missing names are checked first, so a test can hide an extension entry even though a stub
    // for it exists.
    if (Active().IsMissing(name)) return nullptr;
    if (void* stub = ExtensionStub(name)) return stub;
    // Names the table has no entry for resolve to something non-null.
    static const char anyEntryPoint = 0;
    return const_cast<char*>(&anyEntryPoint);
  }
};

template <>
struct TReply<&TGLTable::surfSupports> {
  template <class R>
  static R Call(TSurfaceFeature feature) {
    return Active().Supports(feature);
  }
};

// No surface extensions: an empty list rather than a null pointer.
template <>
struct TReply<&TGLTable::surfGetExtensionsString> {
  template <class R>
  static R Call(TSurfaceHandle) {
    // A string literal has static storage, so the pointer outlives the call.
    return "";
  }
};

template <>
struct TReply<&TGLTable::surfGetClientArea> {
  template <class R>
  static R Call(TWindowHandle, TClientArea* area) {
    const int w = Active().ClientWidth(), h = Active().ClientHeight();
    // Both size pairs of the area are set to the recorder's client size.
    if (area) *area = {0, 0, w, h, w, h};
    return true;
  }
};

// Defines one Rec_ function per table entry; the call is recorded before the reply runs, so it is
// logged even when the reply reads recorder state.
#define NT_RECORDING_STUB(ret, name, params, args)          \
  ret Rec_##name params {                                   \
    Active().Record(#name, Numbers args);                   \
    return TReply<&TGLTable::name>::template Call<ret> args; \
  }
NT_GL_CORE(NT_RECORDING_STUB)
NT_GLU(NT_RECORDING_STUB)
NT_GL_EXTENSIONS(NT_RECORDING_STUB)
NT_GL_SURFACE(NT_RECORDING_STUB)
#undef NT_RECORDING_STUB

void* ExtensionStub(const char* name) {
// Matches the requested name against each extension entry, so extension pointers fetched at load
// time record too.
#define NT_EXTENSION_STUB(ret, entry, params, args) \
  if (std::strcmp(name, #entry) == 0) return reinterpret_cast<void*>(&Rec_##entry);
  NT_GL_EXTENSIONS(NT_EXTENSION_STUB)
#undef NT_EXTENSION_STUB
  return nullptr;
}

void InstallStubs() {
// Overwrites every entry of the global table; the constructor saved it beforehand.
#define NT_INSTALL_STUB(ret, name, params, args) gl.name = &Rec_##name;
  NT_GL_CORE(NT_INSTALL_STUB)
  NT_GLU(NT_INSTALL_STUB)
  NT_GL_EXTENSIONS(NT_INSTALL_STUB)
  NT_GL_SURFACE(NT_INSTALL_STUB)
#undef NT_INSTALL_STUB
}

// The single format the constructor puts in pixelFormats_.
TPixelFormatDescriptor DefaultPixelFormat() {
  TPixelFormatDescriptor f;
  f.Flags = PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW;
  f.ColorBits = 32;
  f.AlphaBits = 8;
  f.DepthBits = 24;
  f.StencilBits = 8;
  f.Native = 1;
  return f;
}

}  // namespace

TGLRecorder::TGLRecorder()
    : pixelFormats_{DefaultPixelFormat()}, previousTable_(gl), previousActive_(activeRecorder) {
  // Saved before zeroing so the destructor can put the caller's states back.
  std::copy_n(glExtensionStates, extCount, previousStates_);
  std::fill_n(glExtensionStates, extCount, uint8_t(0));
  // Set before the stubs are installed, since each stub answers from the active recorder.
  activeRecorder = this;
  InstallStubs();
}

TGLRecorder::~TGLRecorder() {
  // Restores in the reverse of the constructor's steps; nested recorders have to be destroyed
  // innermost first for the outer one to become active again.
  gl = previousTable_;
  std::copy_n(previousStates_, extCount, glExtensionStates);
  activeRecorder = previousActive_;
}

TGLRecorder* TGLRecorder::Active() { return activeRecorder; }

std::vector<TGLCall> TGLRecorder::Named(std::string_view name) const {
  std::vector<TGLCall> named;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(named),
               [&](const TGLCall& c) { return c.name == name; });
  return named;
}

size_t TGLRecorder::Count(std::string_view name) const {
  return size_t(std::count_if(calls_.begin(), calls_.end(), [&](const TGLCall& c) { return c.name == name; }));
}

std::vector<std::string> TGLRecorder::Names() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const TGLCall& c : calls_) names.push_back(c.name);
  return names;
}

void TGLRecorder::Record(const char* name, std::vector<double> args) {
  calls_.push_back({name, std::move(args)});
}

GLenum TGLRecorder::NextError() {
  // An empty queue means no error, so unprimed code sees a clean context.
  if (errors_.empty()) return GL_NO_ERROR;
  const GLenum e = errors_.front();
  errors_.erase(errors_.begin());
  return e;
}

GLuint TGLRecorder::NextNames(GLsizei n) {
  // Does not advance the counter for zero or negative counts.
  if (n <= 0) return 0;
  const GLuint first = nextName_;
  nextName_ += GLuint(n);
  return first;
}

void TGLRecorder::AnswerIntegers(GLenum pname, GLint* out) const { Answer(integers_, pname, out); }

void TGLRecorder::AnswerFloats(GLenum pname, GLfloat* out) const { Answer(floats_, pname, out); }

TRecordingSetup MakeRecordingSetup(int width, int height, TPictureReader pictures) {
  TGLRecorder* recorder = TGLRecorder::Active();
  // The device created below talks only to the stubs, so without an active recorder there is
  // nothing to answer it.
  if (!recorder) throw std::logic_error("MakeRecordingSetup needs an active TGLRecorder");
  // The size is set before the context exists, so the context reads it through the
  // surfGetClientArea stub.
  recorder->SetClientSize(width, height);
  TRecordingSetup setup;
  // No lookups: the recording table stays.
  setup.device = CreateOpenGLDevice({{}, std::move(pictures), {}});
  TContextParams params;
  params.DoubleBuffer = 1;
  setup.context = setup.device->CreateContext(kRecordingWindow, params);
  setup.render = QueryAs<I3dRender>(setup.context);
  // Drops the calls setup made, so the test sees only what its own code does afterwards.
  recorder->Clear();
  return setup;
}

}  // namespace nt::test
