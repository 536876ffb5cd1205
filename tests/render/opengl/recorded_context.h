// A recorder with a device and main context made over it, for the context,
// drawing and texture tests.
#pragma once

#include <string>
#include <vector>

#include "support/gl_recorder.h"

namespace nt::test {

struct TRecordedContext {
  explicit TRecordedContext(std::string extensions = "", GLint textureUnits = 0) {
    recorder.SetExtensions(std::move(extensions));
    recorder.SetInteger(GL_MAX_TEXTURE_UNITS_ARB, textureUnits);
    setup = MakeRecordingSetup();
  }

  I3dContext& Context() { return *setup.context; }
  I3dRender& Render() { return *setup.render; }
  I3dDevice& Device() { return *setup.device; }

  // Argument lists of every call of that name, in order.
  std::vector<std::vector<double>> ArgsOf(std::string_view name) const {
    std::vector<std::vector<double>> args;
    for (const TGLCall& c : recorder.Named(name)) args.push_back(c.args);
    return args;
  }

  TGLRecorder recorder;
  TRecordingSetup setup;
};

inline double Address(const void* p) { return double(reinterpret_cast<uintptr_t>(p)); }

}  // namespace nt::test
