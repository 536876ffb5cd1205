/*
 * Fills the process-wide entry-point table and extension states in two stages. LoadOpenGL binds
 * every core, GLU and surface entry once, into a copy that replaces the table only when nothing is
 * missing. LoadExtensions then needs a current context: it fetches the extension pointers through
 * the bound surfGetProcAddress and sets each state byte from the advertised string, the fetched
 * pointers and the surface's answers.
 */
#include "render/opengl/gl_loader.h"

#include <cstring>
#include <string>

#include "base/exception.h"
#include "render/opengl/gl_table.h"
#include "render/str_pos.h"

namespace nt {

TGLTable gl;
uint8_t glExtensionStates[extCount];

namespace {

constexpr uint8_t kUsableAndAdvertised = esUsable | esAdvertised;

// Set only after a successful bind, so a failed load can be retried.
bool bound = false;

template <class Entry>
void Bind(Entry& entry, const TSymbolLookup& lookup, const char* name, std::string& missing) {
  // Without a lookup, every name counts as missing.
  void* symbol = lookup ? lookup(name) : nullptr;
  if (!symbol) missing += std::string(missing.empty() ? "" : ", ") + name;
  entry = reinterpret_cast<Entry>(symbol);
}

}  // namespace

void BindEntryPoints(const TGLLookups& lookups) {
  // Filled aside, so that a failure leaves the table as it was.
  TGLTable table = gl;
  std::string missing;
#define NT_BIND_CORE(ret, name, params, args) Bind(table.name, lookups.core, #name, missing);
#define NT_BIND_GLU(ret, name, params, args) Bind(table.name, lookups.glu, #name, missing);
#define NT_BIND_SURFACE(ret, name, params, args) Bind(table.name, lookups.surface, #name, missing);
  NT_GL_CORE(NT_BIND_CORE)
  NT_GLU(NT_BIND_GLU)
  NT_GL_SURFACE(NT_BIND_SURFACE)
#undef NT_BIND_SURFACE
#undef NT_BIND_GLU
#undef NT_BIND_CORE
  if (!missing.empty()) {
    // No comma means one name: 'glBegin' gives 'OpenGL entry point glBegin is missing', and two
    // names give 'entry points glBegin, glEnd are missing'.
    const bool one = missing.find(',') == std::string::npos;
    throw Exception(Format("OpenGL entry point%s %s %s missing", one ? "" : "s", missing.c_str(), one ? "is" : "are"));
  }
  gl = table;
}

void LoadOpenGL(const TGLLookups& lookups) {
  if (bound) return;
  BindEntryPoints(lookups);
  bound = true;
}

void LoadExtensions() {
  const char* ext = reinterpret_cast<const char*>(gl.glGetString(GL_EXTENSIONS));
  uint8_t* state = glExtensionStates;
// Each pointer is fetched whether or not its extension is advertised.
#define NT_FETCH(ret, name, params, args) gl.name = reinterpret_cast<decltype(gl.name)>(gl.surfGetProcAddress(#name));
  NT_GL_EXTENSIONS(NT_FETCH)
#undef NT_FETCH

  if (HasExtension(ext, "GL_EXT_texture_env_combine")) state[extEXTTextureEnvCombine] = kUsableAndAdvertised;
  if (HasExtension(ext, "GL_ARB_texture_env_combine")) state[extARBTextureEnvCombine] = kUsableAndAdvertised;

  // Usable once its three calls have resolved, even when it is not advertised.
  state[extMultitexture] = 0;
  if (gl.glMultiTexCoord2fARB && gl.glActiveTextureARB && gl.glClientActiveTextureARB)
    state[extMultitexture] = esUsable;
  if (HasExtension(ext, "GL_ARB_multitexture")) state[extMultitexture] = kUsableAndAdvertised;

  if (HasExtension(ext, "GL_EXT_secondary_color")) state[extSecondaryColor] = kUsableAndAdvertised;
  if (HasExtension(ext, "GL_SGIS_generate_mipmap")) state[extGenerateMipmap] = kUsableAndAdvertised;

  state[extSurfaceExtensionString] = 0;
  // Without it, the pixel-format and pixel-buffer states keep their earlier values.
  if (!gl.surfGetExtensionsString) return;
  state[extSurfaceExtensionString] = kUsableAndAdvertised;
  // The window system says what it offers: GLX and EGL name these calls differently.
  state[extPixelFormatQuery] = gl.surfSupports(sfPixelFormatQuery) ? kUsableAndAdvertised : 0;
  state[extPixelBuffers] = gl.surfSupports(sfPixelBuffers) ? kUsableAndAdvertised : 0;
}

bool HasExtension(const char* extString, const char* name) {
  if (!name || !*name || std::strchr(name, ' ')) return false;
  const size_t length = std::strlen(name);
  const char* from = extString;
  while (const char* at = StrPos(from, name)) {
    // For example, searching 'X' in 'X_y X': the first hit fails the end test, the search resumes
    // after it, and the last word matches.
    const bool startsWord = at == extString || at[-1] == ' ';
    const bool endsWord = at[length] == ' ' || at[length] == '\0';
    if (startsWord && endsWord) return true;
    from = at + length;
  }
  return false;
}

}  // namespace nt
