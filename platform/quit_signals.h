#pragma once
// SIGTERM and SIGINT quit the game the way the window's close button does: the frame loop (or
// the script driver) stops, pending writes are committed and the store folded back.

namespace plat {

// Installs the handlers (before SDL starts, which then leaves them in place).
void InstallQuitSignals();
// True once one of the signals has arrived.
bool QuitSignalled();
// Tests: forget a signal that arrived.
void ResetQuitSignal();

}  // namespace plat
