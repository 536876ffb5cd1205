// The view the screen captions are written in.
#pragma once

#include <cstdint>

#include "render/interfaces.h"

namespace nt {

// No depth test, an orthographic view 20 units across with y growing downward
// (from -10 at the top edge), the font's list base set, and a model-view level
// of its own for the text.
void BeginScreenText(I3dContext* context, uint32_t listBase);
// Undoes BeginScreenText.
void EndScreenText(I3dContext* context);

}  // namespace nt
