// The player's settings take hold in a new game before its first screen loads.

#include "engine/draw/text_fit.h"
#include "engine/engine.h"
#include "game.h"
#include "settings/PlayerSettings.h"
#include "settings/Settings.h"

namespace modique {

void ApplyPlayerSettings(eng::Engine& engine) {
  settings::Apply(engine, settings::Settings::Read(engine.store()));
}

namespace settings {

void Apply(eng::Engine& engine, const Settings& s) {
  eng::Audio& audio = engine.audio();
  // The sound toggle mutes one run only: a new game starts with sound on, as its icon says.
  audio.SetGlobalVolume(1);
  audio.SetChannelVolume(eng::Audio::Channel::Music, s.musicVolume);
  audio.SetChannelVolume(eng::Audio::Channel::Effects, s.effectsVolume);
  eng::SetTextScale(s.TextScale());
  engine.reducedMotion = s.reducedMotion;
}

}  // namespace settings

}  // namespace modique
