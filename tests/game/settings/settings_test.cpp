// The player's settings as read from the store: each key's default when absent, out of range or
// of the wrong kind, so a hand-edited store cannot put the game in a state the panel can't show.
#include "game/settings/Settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/store/log.h"

namespace {

using modique::settings::RelaxedTimer;
using modique::settings::Settings;
using modique::settings::TextSize;

TEST(SettingsTest, StoredValuesOutOfRangeOrOfTheWrongKindReadAsTheDefault) {
  struct Case {
    const char* key;
    int stored;  // INT_MIN: stored as text
    int read;
  };
  const std::vector<Case> cases = {
      {"SettingsMusicVolume", 0, 0},     {"SettingsMusicVolume", 100, 100},
      {"SettingsMusicVolume", 101, 100}, {"SettingsMusicVolume", -1, 100},
      {"SettingsEffectsVolume", 35, 35}, {"SettingsEffectsVolume", INT_MIN, 100},
      {"SettingsTextSize", 2, 2},        {"SettingsTextSize", 3, 0},
      {"SettingsReducedMotion", 1, 1},   {"SettingsReducedMotion", 2, 0},
      {"SettingsFamilySafe", 1, 1},      {"SettingsRelaxedTimer", 3, 3},
      {"SettingsRelaxedTimer", 4, 0},    {"SettingsRelaxedTimer", INT_MIN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    auto store = eng::SettingsStore::InMemory();
    if (c.stored == INT_MIN)
      store->WriteText(c.key, "loud");
    else
      store->WriteInt(c.key, c.stored);
    for (const auto& k : modique::settings::kAll) {
      if (std::string(k.key) == c.key) {
        EXPECT_EQ(modique::settings::ReadSetting(*store, k), c.read);
      }
    }
  }
}

TEST(SettingsTest, AFreshStoreReadsEveryDefaultAndTheirFactors) {
  auto store = eng::SettingsStore::InMemory();
  Settings s = Settings::Read(*store);
  EXPECT_EQ(s.musicVolume, 100);
  EXPECT_EQ(s.effectsVolume, 100);
  EXPECT_EQ(s.textSize, TextSize::Normal);
  EXPECT_FALSE(s.reducedMotion);
  EXPECT_FALSE(s.familySafe);
  EXPECT_FALSE(s.Relaxed());
  EXPECT_FLOAT_EQ(s.TextScale(), 1);
  EXPECT_FLOAT_EQ(s.TimerFactor(), 1);
  // Nothing is written by reading.
  for (const auto& k : modique::settings::kAll) EXPECT_FALSE(store->Contains(k.key));

  store->WriteInt("SettingsTextSize", 2);
  store->WriteInt("SettingsRelaxedTimer", 3);
  s = Settings::Read(*store);
  EXPECT_FLOAT_EQ(s.TextScale(), 1.5f);
  EXPECT_EQ(s.relaxedTimer, RelaxedTimer::Off);
  EXPECT_FLOAT_EQ(s.TimerFactor(), 0);
  EXPECT_TRUE(s.Relaxed());
}

}  // namespace
