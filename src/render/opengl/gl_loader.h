// Binds the OpenGL entry-point table (gl_table.h) at run time: every core, GLU
// and window-system entry by name, through lookups the platform hands over (as
// raylib's rlLoadExtensions takes SDL_GL_GetProcAddress), and the extension
// entry points once a rendering context is current.
#pragma once

#include <functional>

namespace nt {

// Looks a symbol up by name; null when there is none.
using TSymbolLookup = std::function<void*(const char* name)>;

// Where each kind of entry point is found.
struct TGLLookups {
  TSymbolLookup core;     // OpenGL itself ("libGL.so.1")
  TSymbolLookup glu;      // GLU ("libGLU.so.1")
  TSymbolLookup surface;  // the window system's calls, as base/gl_surface.h names them
};

// Binds every core, GLU and surface entry point in list order. Throws one
// exception naming every entry point the lookups lack, leaving the table as
// it was.
void BindEntryPoints(const TGLLookups& lookups);
// BindEntryPoints once per process: later calls keep the table.
void LoadOpenGL(const TGLLookups& lookups);

// Fetches the extension entry points through gl.surfGetProcAddress and sets the
// extension states. Needs a current rendering context.
void LoadExtensions();

// Whole-word search for `name` in a space-separated extension string.
bool HasExtension(const char* extString, const char* name);

}  // namespace nt
