// Binds the OpenGL entry-point table (gl_table.h) at run time and probes the
// extensions once a rendering context is current.
#pragma once

#include <functional>
#include <string>

namespace nt {

// Looks a symbol up in one library; null when the library lacks it.
using TSymbolLookup = std::function<void*(const char* name)>;

// Fills the table from "libGL.so.1", "libGLU.so.1" and the platform GL surface.
// The table is filled once per process: a table already filled is kept.
// Throws when a library or one of its entry points is missing.
void LoadOpenGL();

// Loads an OpenGL library and keeps it for the life of the process; the lookup
// reads its symbols. Throws "OpenGL library <file> could not be loaded: <why>".
TSymbolLookup OpenGLLibrary(const std::string& file);

// Fills the core entries from `core` and the GLU entries from `glu`, in list
// order. Throws "OpenGL entry point <name> is missing" at the first absent one,
// leaving the table untouched.
void BindLibraryEntryPoints(const TSymbolLookup& core, const TSymbolLookup& glu);

// Fetches the extension entry points through gl.surfGetProcAddress and sets the
// extension states. Needs a current rendering context.
void LoadExtensions();

// Whole-word search for `name` in a space-separated extension string.
bool HasExtension(const char* extString, const char* name);

}  // namespace nt
