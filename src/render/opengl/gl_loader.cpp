#include "render/opengl/gl_loader.h"

#include <cstring>
#include <map>

#include "platform/dynamic_library.h"
#include "platform/gl_surface.h"
#include "base/exception.h"
#include "render/opengl/gl_table.h"
#include "render/str_pos.h"

namespace nt {

TGLTable gl;
uint8_t glExtensionStates[extCount];

namespace {

constexpr uint8_t kUsableAndAdvertised = esUsable | esAdvertised;

// Entry points handed out from a library must stay valid until the process ends.
std::map<std::string, platform::TDynamicLibrary>& KeptLibraries() {
  static std::map<std::string, platform::TDynamicLibrary> libraries;
  return libraries;
}

template <class Entry>
void Bind(Entry& entry, const TSymbolLookup& lookup, const char* name) {
  void* symbol = lookup(name);
  if (!symbol) throw Exception(Format("OpenGL entry point %s is missing", name));
  entry = reinterpret_cast<Entry>(symbol);
}

void BindSurfaceEntryPoints() {
  gl.surfGetDrawable = platform::GlSurfaceGetDrawable;
  gl.surfDescribePixelFormat = platform::GlSurfaceDescribePixelFormat;
  gl.surfSetPixelFormat = platform::GlSurfaceSetPixelFormat;
  gl.surfCreateContext = platform::GlSurfaceCreateContext;
  gl.surfDeleteContext = platform::GlSurfaceDeleteContext;
  gl.surfMakeCurrent = platform::GlSurfaceMakeCurrent;
  gl.surfSwapBuffers = platform::GlSurfaceSwapBuffers;
  gl.surfGetProcAddress = platform::GlSurfaceGetProcAddress;
  gl.surfGetExtensionsString = platform::GlSurfaceGetExtensionsString;
  gl.surfGetClientArea = platform::GlSurfaceGetClientArea;
  gl.surfMakeWindowFullscreen = platform::GlSurfaceMakeWindowFullscreen;
}

template <class Entry>
void Fetch(Entry& entry, const char* name) {
  entry = reinterpret_cast<Entry>(gl.surfGetProcAddress(name));
}

bool Fetched(const char* name) { return gl.surfGetProcAddress(name) != nullptr; }

}  // namespace

TSymbolLookup OpenGLLibrary(const std::string& file) {
  platform::TDynamicLibrary& library = KeptLibraries()[file];
  if (!library.Loaded() && !library.Load(file)) {
    const std::string why = library.LastError();
    KeptLibraries().erase(file);
    throw Exception(Format("OpenGL library %s could not be loaded: %s", file.c_str(), why.c_str()));
  }
  return [&library](const char* name) { return library.Symbol(name); };
}

void BindLibraryEntryPoints(const TSymbolLookup& core, const TSymbolLookup& glu) {
  // Filled aside, so that a failure leaves the table as it was.
  TGLTable table = gl;
#define NT_BIND_CORE(ret, name, params, args) Bind(table.name, core, #name);
#define NT_BIND_GLU(ret, name, params, args) Bind(table.name, glu, #name);
  NT_GL_CORE(NT_BIND_CORE)
  NT_GLU(NT_BIND_GLU)
#undef NT_BIND_GLU
#undef NT_BIND_CORE
  gl = table;
}

void LoadOpenGL() {
  if (gl.glGetError) return;
  BindLibraryEntryPoints(OpenGLLibrary("libGL.so.1"), OpenGLLibrary("libGLU.so.1"));
  BindSurfaceEntryPoints();
}

void LoadExtensions() {
  const char* ext = reinterpret_cast<const char*>(gl.glGetString(GL_EXTENSIONS));
  uint8_t* state = glExtensionStates;

  if (HasExtension(ext, "GL_EXT_texture_env_combine")) state[extEXTTextureEnvCombine] = kUsableAndAdvertised;
  if (HasExtension(ext, "GL_ARB_texture_env_combine")) state[extARBTextureEnvCombine] = kUsableAndAdvertised;

  state[extMultitexture] = 0;
  Fetch(gl.glActiveTextureARB, "glActiveTextureARB");
  Fetch(gl.glClientActiveTextureARB, "glClientActiveTextureARB");
  Fetch(gl.glMultiTexCoord1fARB, "glMultiTexCoord1fARB");
  Fetch(gl.glMultiTexCoord2fARB, "glMultiTexCoord2fARB");
  Fetch(gl.glMultiTexCoord3fARB, "glMultiTexCoord3fARB");
  Fetch(gl.glMultiTexCoord4fARB, "glMultiTexCoord4fARB");
  Fetch(gl.glMultiTexCoord2fvARB, "glMultiTexCoord2fvARB");
  if (gl.glMultiTexCoord2fARB && gl.glActiveTextureARB && gl.glClientActiveTextureARB)
    state[extMultitexture] = esUsable;
  if (HasExtension(ext, "GL_ARB_multitexture")) state[extMultitexture] = kUsableAndAdvertised;

  Fetch(gl.glSecondaryColor3fEXT, "glSecondaryColor3fEXT");
  Fetch(gl.glSecondaryColor3ubEXT, "glSecondaryColor3ubEXT");
  Fetch(gl.glSecondaryColorPointerEXT, "glSecondaryColorPointerEXT");
  if (HasExtension(ext, "GL_EXT_secondary_color")) state[extSecondaryColor] = kUsableAndAdvertised;

  if (HasExtension(ext, "GL_SGIS_generate_mipmap")) state[extGenerateMipmap] = kUsableAndAdvertised;

  state[extSurfaceExtensionString] = 0;
  if (!gl.surfGetExtensionsString) return;
  state[extSurfaceExtensionString] = kUsableAndAdvertised;

  state[extPixelFormatQuery] = 0;
  if (Fetched("glXChooseFBConfig")) state[extPixelFormatQuery] = kUsableAndAdvertised;

  state[extPixelBuffers] = 0;
  if (Fetched("glXCreatePbuffer") && Fetched("glXQueryDrawable")) state[extPixelBuffers] = kUsableAndAdvertised;
}

bool HasExtension(const char* extString, const char* name) {
  if (!name || !*name || std::strchr(name, ' ')) return false;
  const size_t length = std::strlen(name);
  const char* from = extString;
  while (const char* at = StrPos(from, name)) {
    const bool startsWord = at == extString || at[-1] == ' ';
    const bool endsWord = at[length] == ' ' || at[length] == '\0';
    if (startsWord && endsWord) return true;
    from = at + length;
  }
  return false;
}

}  // namespace nt
