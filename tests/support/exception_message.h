// The message of the nt::Exception an action raises; empty when it raises none.
#pragma once

#include <functional>
#include <string>

#include "base/exception.h"

namespace nt::test {

inline std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace nt::test
