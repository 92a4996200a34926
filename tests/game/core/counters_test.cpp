/*
 * Checks that adding to a stored counter keeps the sum within the int range and stores the value
 * it returns, with an absent counter taken as zero.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/store/store.h"

namespace {

using modique::AddToCounter;

TEST(Counters, AddsAndSaturatesAtBothEnds) {
  struct Case {
    // INT_MAX - 10 plus 20 would pass the top and stays at INT_MAX, while INT_MAX plus INT_MIN
    // fits and gives exactly -1.
    int start, amount, expected;
  } cases[] = {
      {0, 5, 5},
      {10, -300, -290},
      {INT_MAX, 50, INT_MAX},
      {INT_MAX - 10, 20, INT_MAX},
      {INT_MIN + 1, -5, INT_MIN},
      {INT_MAX, INT_MIN, -1},
  };
  for (const auto& c : cases) {
    auto store = eng::SettingsStore::InMemory();
    store->WriteInt(modique::keys::TotalCoins, c.start);
    EXPECT_EQ(AddToCounter(*store, modique::keys::TotalCoins, c.amount), c.expected)
        << c.start << " + " << c.amount;
    EXPECT_EQ(store->ReadInt(modique::keys::TotalCoins), c.expected);
  }
}

TEST(Counters, AnAbsentCounterStartsAtZero) {
  auto store = eng::SettingsStore::InMemory();
  EXPECT_EQ(AddToCounter(*store, "LevelPlayed", 1), 1);
  EXPECT_EQ(store->ReadInt("LevelPlayed"), 1);
}

}  // namespace
