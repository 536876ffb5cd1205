// Where the debug log looks for a viewer.
#pragma once

#include <cstdint>
#include <string>

namespace nt {

// The viewer's usual place: the local machine, commands on 4343 (values on 4344, the block counter on 4345).
struct TDebugLogAddress {
  std::string host = "localhost";
  uint16_t port = 4343;
};

}  // namespace nt
