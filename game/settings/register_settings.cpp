// Registration of the player settings' component types.
#include "game.h"
#include "settings/PlayerSettings.h"
#include "settings/VolumeSlider.h"

namespace modique {

void RegisterSettingsTypes() {
  PlayerSettings::Register();
  VolumeSlider::Register();
}

}  // namespace modique
