// The library's error flag as the rendering layer reports it.
#pragma once

namespace nt {

// Raises Exception with `pattern` formatted with the pending error code ("%x")
// when the library reports one.
void CheckGLError(const char* pattern);

// Drops a pending error, so that the next check reports only what follows.
void ClearGLError();

}  // namespace nt
