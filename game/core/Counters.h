#pragma once
// Every stored counter (coins, experience, statistics) grows through AddToCounter: a balance near
// the top of the integer range stops there instead of wrapping to a negative one.

#include <string>

#include "engine/store/store.h"

namespace modique {

// a + b clamped to the int range.
int SaturatingAdd(int a, int b);

// Adds `amount` (negative to spend) to the integer under `key`, clamped to the int range; writes
// and returns the new value.
int AddToCounter(eng::SettingsStore& store, const std::string& key, int amount);

}  // namespace modique
