#include "platform/close_signals.h"

#include <csignal>

namespace nt::platform {
namespace {

volatile std::sig_atomic_t signalled = 0;

extern "C" void OnCloseSignal(int) { signalled = 1; }

}  // namespace

void InstallCloseSignals() {
  struct sigaction action {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool CloseSignalled() { return signalled != 0; }

}  // namespace nt::platform
