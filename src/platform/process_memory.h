// This process's peak resident memory, which the kernel keeps and can start afresh.
#pragma once

#include <cstdint>

namespace nt::platform {

// The resident set now, in KiB; 0 where unknown.
int64_t ResidentKiB();
// The peak resident set since the process started or the last reset, in KiB; 0 where unknown.
int64_t PeakResidentKiB();
// Starts the peak afresh from the memory resident now (false where the kernel cannot).
bool ResetPeakResident();

}  // namespace nt::platform
