/*
 * Adds integers without overflow, clamping at the ends of the int range.
 */
#include "core/Counters.h"

#include <climits>
#include <cstdint>

namespace modique {

int SaturatingAdd(int a, int b) {
  // 64 bits hold the sum of any two ints, so the comparisons see the true value.
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

int AddToCounter(eng::SettingsStore& store, const std::string& key, int amount) {
  const int value = SaturatingAdd(store.ReadInt(key), amount);
  store.WriteInt(key, value);
  return value;
}

}  // namespace modique
