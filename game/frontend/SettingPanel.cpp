/*
 * Each time the panel is enabled, gathers the icons for the current flow and has ShowSoundIcon
 * refresh them; the hub's soundIcons join only while a MainSelection instance exists.
 */
#include "frontend/SettingPanel.h"

#include "engine/scene/registry.h"
#include "frontend/FrontScreens.h"
#include "frontend/MainSelection.h"

namespace modique {

void SettingPanel::OnEnable() {
  front::SoundIcons icons;
  icons.resource = front::EventFlow(engine());
  if (MainSelection::Instance) icons.list = &MainSelection::Instance->soundIcons;
  front::ShowSoundIcon(engine(), icons);
}

void SettingPanel::Register() { eng::Register<SettingPanel>("SettingPanel"); }

}  // namespace modique
