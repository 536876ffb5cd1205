#include "platform/process_memory.h"

#include <fstream>
#include <string>

namespace nt::platform {

namespace {

// A "Vm...:   123 kB" line of /proc/self/status.
int64_t StatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(field.size()));
  }
  return 0;
}

}  // namespace

int64_t ResidentKiB() { return StatusKiB("VmRSS:"); }

int64_t PeakResidentKiB() { return StatusKiB("VmHWM:"); }

bool ResetPeakResident() {
  // Writing 5 to clear_refs resets the high-water mark (Linux 4.0 on).
  std::ofstream refs("/proc/self/clear_refs");
  refs << "5";
  return bool(refs.flush());
}

}  // namespace nt::platform
