// A recording OpenGL entry-point table for tests: while a TGLRecorder lives,
// every entry of nt::gl points at a stub that records the call and gives a
// harmless answer, so drawing code can run without a GL context and tests can
// check which calls it made.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "render/interfaces.h"
#include "base/picture_reader.h"
#include "render/opengl/gl_table.h"

namespace nt::test {

// Pointer arguments are recorded as their address value, enums and integers as numbers.
struct TGLCall {
  std::string name;
  std::vector<double> args;
};

// RAII: installs the recording stubs on construction (extension states start
// empty); restores the previous table and extension states on destruction.
// Recorders nest; the innermost one records.
class TGLRecorder {
 public:
  TGLRecorder();
  ~TGLRecorder();
  TGLRecorder(const TGLRecorder&) = delete;
  TGLRecorder& operator=(const TGLRecorder&) = delete;

  const std::vector<TGLCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  std::vector<TGLCall> Named(std::string_view name) const;
  size_t Count(std::string_view name) const;
  std::vector<std::string> Names() const;  // the call names in order

  // glGetString(GL_EXTENSIONS) answer (default: empty).
  void SetExtensions(std::string ext) { extensions_ = std::move(ext); }
  // Queued glGetError answers, first pushed first answered (then GL_NO_ERROR).
  void PushError(GLenum e) { errors_.push_back(e); }
  // glGetIntegerv / glGetFloatv answers; an unset name answers zeros (so a
  // context made over the recorder has 0 texture units unless
  // GL_MAX_TEXTURE_UNITS_ARB is set and multitexture is usable).
  void SetInteger(GLenum pname, GLint v) { SetIntegers(pname, {v}); }
  void SetIntegers(GLenum pname, std::vector<GLint> v) { integers_[pname] = std::move(v); }
  void SetFloats(GLenum pname, std::vector<GLfloat> v) { floats_[pname] = std::move(v); }
  // surfDescribePixelFormat answers (default: one double-buffered hardware
  // RGBA8 format with depth 24 and stencil 8).
  void SetPixelFormats(std::vector<TPixelFormatDescriptor> f) { pixelFormats_ = std::move(f); }
  // surfGetClientArea answer: an unframed window of this size (default 800 x 600).
  void SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
  }
  // surfGetProcAddress answers null for these names (default: every name resolves).
  void SetMissingEntryPoints(std::set<std::string> names) { missing_ = std::move(names); }
  // surfSupports answers false for these features (default: the window system has all).
  void SetUnsupportedFeatures(std::set<TSurfaceFeature> features) { unsupported_ = std::move(features); }

  // The recorder that records now; null when none is installed.
  static TGLRecorder* Active();

  // Used by the stubs.
  void Record(const char* name, std::vector<double> args);
  GLenum NextError();
  GLuint NextNames(GLsizei n);
  const std::string& Extensions() const { return extensions_; }
  void AnswerIntegers(GLenum pname, GLint* out) const;
  void AnswerFloats(GLenum pname, GLfloat* out) const;
  const std::vector<TPixelFormatDescriptor>& PixelFormats() const { return pixelFormats_; }
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  bool IsMissing(const char* name) const { return missing_.count(name) > 0; }
  bool Supports(TSurfaceFeature f) const { return unsupported_.count(f) == 0; }

 private:
  std::vector<TGLCall> calls_;
  std::string extensions_;
  std::vector<GLenum> errors_;
  std::map<GLenum, std::vector<GLint>> integers_;
  std::map<GLenum, std::vector<GLfloat>> floats_;
  std::vector<TPixelFormatDescriptor> pixelFormats_;
  std::set<std::string> missing_;
  std::set<TSurfaceFeature> unsupported_;
  int clientWidth_ = 800, clientHeight_ = 600;
  GLuint nextName_ = 1;

  TGLTable previousTable_;
  uint8_t previousStates_[extCount] = {};
  TGLRecorder* previousActive_ = nullptr;
};

// The window handle MakeRecordingSetup creates its context on.
inline const TWindowHandle kRecordingWindow = reinterpret_cast<TWindowHandle>(uintptr_t(0x5157));

// A device and its main context created over the active recorder (surf*
// stubs), ready for BeginScene; the recorder's client size becomes width x
// height and the calls made while setting up are cleared. The extensions are
// loaded from the recorder's answers as they stand. The recorder must outlive
// the setup.
struct TRecordingSetup {
  TRef<I3dDevice> device;
  TRef<I3dContext> context;
  TRef<I3dRender> render;
};
// `pictures` is how the device's textures read picture files (none by default).
TRecordingSetup MakeRecordingSetup(int width = 800, int height = 600, TPictureReader pictures = {});

}  // namespace nt::test
