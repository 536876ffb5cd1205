#include "platform/close_signals.h"

#include <csignal>

namespace nt::platform {
namespace {

volatile std::sig_atomic_t signalled = 0;

extern "C" void OnCloseSignal(int number) {
  if (signalled == 0) signalled = number;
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
