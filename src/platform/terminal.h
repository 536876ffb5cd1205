// Whether a person is watching standard error, so a status line may be redrawn in place.
#pragma once

namespace nt::platform {

bool StandardErrorIsTerminal();

}  // namespace nt::platform
