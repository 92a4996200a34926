#include "platform/quit_signals.h"

#include <signal.h>

namespace plat {
namespace {

volatile sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void InstallQuitSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  // No SA_RESTART: a script read from standard input stops waiting at once.
  sa.sa_flags = 0;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

bool QuitSignalled() { return quitSignalled != 0; }

void ResetQuitSignal() { quitSignalled = 0; }

}  // namespace plat
