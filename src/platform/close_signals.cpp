#include "platform/close_signals.h"

#include <atomic>
#include <csignal>

namespace nt::platform {
namespace {

// Read by the frame loop while the signal may land on any thread (the PNG
// encoder, the video's sound feeder, the audio back end).
std::atomic<int> signalled{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

extern "C" void OnCloseSignal(int number) {
  int none = 0;
  signalled.compare_exchange_strong(none, number);
}

}  // namespace

void InstallCloseSignals() {
  struct sigaction action {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool CloseSignalled() { return signalled != 0; }

int CloseSignalExitStatus() { return 128 + signalled; }

}  // namespace nt::platform
