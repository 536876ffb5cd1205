// Process entry: options, then the show in a window or one of the offline modes.
#pragma once

namespace nt {

int RunApplication(int argc, char** argv);

}  // namespace nt
