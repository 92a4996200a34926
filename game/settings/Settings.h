#pragma once
// The player's own settings: keys of our own in the settings store (ints), beside the game's
// progress keys, never in their place. A value out of range reads as the default, so a damaged
// or hand-edited store cannot push the game into a state no row of the panel can show.

#include <array>

#include "engine/store/store.h"

namespace modique::keys {

inline constexpr const char* SettingsMusicVolume = "SettingsMusicVolume";      // 0..100, 100
inline constexpr const char* SettingsEffectsVolume = "SettingsEffectsVolume";  // 0..100, 100
inline constexpr const char* SettingsTextSize = "SettingsTextSize";  // 0 normal, 1 large, 2 xl
inline constexpr const char* SettingsReducedMotion = "SettingsReducedMotion";  // 0/1
inline constexpr const char* SettingsFamilySafe = "SettingsFamilySafe";        // 0/1
// 0 standard, 1 = 1.5x, 2 = 2x, 3 = no countdown
inline constexpr const char* SettingsRelaxedTimer = "SettingsRelaxedTimer";

}  // namespace modique::keys

namespace modique::settings {

enum class TextSize { Normal = 0, Large = 1, ExtraLarge = 2 };
enum class RelaxedTimer { Standard = 0, OneAndHalf = 1, Double = 2, Off = 3 };

struct SettingKey {
  const char* key;
  int def, min, max;
  const char* meaning;  // for --help
};

inline constexpr std::array<SettingKey, 6> kAll{{
    {keys::SettingsMusicVolume, 100, 0, 100, "music volume, 0-100"},
    {keys::SettingsEffectsVolume, 100, 0, 100, "sound-effects volume, 0-100"},
    {keys::SettingsTextSize, 0, 0, 2, "text size: 0 normal, 1 large (1.25x), 2 extra large (1.5x)"},
    {keys::SettingsReducedMotion, 0, 0, 1, "reduced motion: 1 stills bouncing, pulsing, shaking"},
    {keys::SettingsFamilySafe, 0, 0, 1, "family-safe mode: 0 off, 1 on"},
    {keys::SettingsRelaxedTimer, 0, 0, 3,
     "competition countdown: 0 standard, 1 = 1.5x, 2 = 2x, 3 off"},
}};

// One setting's value, the default when absent or out of range.
inline int ReadSetting(eng::SettingsStore& store, const SettingKey& k) {
  if (store.KindOf(k.key) != eng::SettingsStore::Kind::Int) return k.def;
  int v = store.ReadInt(k.key, k.def);
  return v < k.min || v > k.max ? k.def : v;
}

struct Settings {
  int musicVolume = 100;
  int effectsVolume = 100;
  TextSize textSize = TextSize::Normal;
  bool reducedMotion = false;
  bool familySafe = false;
  RelaxedTimer relaxedTimer = RelaxedTimer::Standard;

  static Settings Read(eng::SettingsStore& store) {
    Settings s;
    s.musicVolume = ReadSetting(store, kAll[0]);
    s.effectsVolume = ReadSetting(store, kAll[1]);
    s.textSize = static_cast<TextSize>(ReadSetting(store, kAll[2]));
    s.reducedMotion = ReadSetting(store, kAll[3]) != 0;
    s.familySafe = ReadSetting(store, kAll[4]) != 0;
    s.relaxedTimer = static_cast<RelaxedTimer>(ReadSetting(store, kAll[5]));
    return s;
  }

  // What eng::SetTextScale takes.
  float TextScale() const {
    switch (textSize) {
      case TextSize::Large:
        return 1.25f;
      case TextSize::ExtraLarge:
        return 1.5f;
      default:
        return 1.f;
    }
  }
  // The competition countdown's length against the standard one; 0 when there is none.
  float TimerFactor() const {
    switch (relaxedTimer) {
      case RelaxedTimer::OneAndHalf:
        return 1.5f;
      case RelaxedTimer::Double:
        return 2.f;
      case RelaxedTimer::Off:
        return 0.f;
      default:
        return 1.f;
    }
  }
  // A relaxed match is shown as such and counts towards no win or rank.
  bool Relaxed() const { return relaxedTimer != RelaxedTimer::Standard; }
};

}  // namespace modique::settings
