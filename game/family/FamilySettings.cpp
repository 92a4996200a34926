/*
 * Reads the family settings from the store on each call and keeps no copy here, so a changed
 * setting takes effect at the next query.
 */
#include "family/FamilySettings.h"

#include <string_view>

#include "engine/engine.h"
#include "settings/Settings.h"

namespace modique::family {

namespace {
int Read(eng::Engine& engine, const char* key) {
  for (const auto& k : settings::kAll)
    if (std::string_view(k.key) == key) return settings::ReadSetting(engine.store(), k);
  // A key absent from kAll reads as 0, which FamilySafeOn takes as off.
  return 0;
}
}  // namespace

bool FamilySafeOn(eng::Engine& engine) { return Read(engine, keys::SettingsFamilySafe) != 0; }

double TimerFactor(eng::Engine& engine) {
  settings::Settings s;
  s.relaxedTimer = static_cast<settings::RelaxedTimer>(Read(engine, keys::SettingsRelaxedTimer));
  return s.TimerFactor();
}

bool TimerRelaxed(eng::Engine& engine) { return TimerFactor(engine) != 1; }

}  // namespace modique::family
