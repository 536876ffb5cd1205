// The process-wide OpenGL entry-point table and the extension states.
// Everything that draws calls the library through `gl`.
#pragma once

#include <cstdint>

#include "render/opengl/gl_entry_points.h"

namespace nt {

struct TGLTable {
#define NT_GL_FIELD(ret, name, params, args) ret(*name) params = nullptr;
  NT_GL_CORE(NT_GL_FIELD)
  NT_GLU(NT_GL_FIELD)
  NT_GL_EXTENSIONS(NT_GL_FIELD)
  NT_GL_SURFACE(NT_GL_FIELD)
#undef NT_GL_FIELD
};

extern TGLTable gl;

// Extension states: one byte each, 0 neither, 2 usable, 6 usable and advertised.
enum TGLExtension : uint8_t {
  extMultitexture, extEXTTextureEnvCombine, extARBTextureEnvCombine, extBlendMatrices,
  extSecondaryColor, extGenerateMipmap, extPixelBuffers, extPixelFormatQuery,
  extSurfaceExtensionString, extCount,
};
constexpr uint8_t esUsable = 2;
constexpr uint8_t esAdvertised = 4;
extern uint8_t glExtensionStates[extCount];

inline bool ExtensionUsable(TGLExtension e) { return glExtensionStates[e] & esUsable; }
inline bool ExtensionAdvertised(TGLExtension e) { return glExtensionStates[e] & esAdvertised; }

}  // namespace nt
