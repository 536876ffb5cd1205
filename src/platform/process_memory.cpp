#include "platform/process_memory.h"

#include <fstream>
#include <string>

namespace nt::platform {

int64_t PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  }
  return 0;
}

bool ResetPeakResident() {
  // Writing 5 to clear_refs resets the high-water mark (Linux 4.0 on).
  std::ofstream refs("/proc/self/clear_refs");
  refs << "5";
  return bool(refs.flush());
}

}  // namespace nt::platform
