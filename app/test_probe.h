#pragma once
// Small components for the platform's test screens (content/screens/Test*.json): they let
// scripts check taps, drags, labels, the store and quitting through the real program.

namespace app {
void RegisterTestTypes();
}
