/*
 * Shows or hides one configured panel from a button, with a click sound if the sound list has
 * entries.
 */
#include "frontend/PanelSwitch.h"

#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "frontend/FrontScreens.h"

namespace modique {

void PanelSwitch::Open() {
  if (!sounds.empty()) front::PlayClick(*this, sounds);
  // The log line carries the object's path, so the button whose panel is unset can be found.
  if (!panel) eng::LogLine("PanelSwitch on ", object()->Path(), ": no panel");
  front::SetShown(panel, true);
}

void PanelSwitch::Close() {
  if (!sounds.empty()) front::PlayClick(*this, sounds);
  front::SetShown(panel, false);
}

void PanelSwitch::Register() {
  eng::Register<PanelSwitch>("PanelSwitch")
      .Field("panel", &PanelSwitch::panel)
      .Field("sounds", &PanelSwitch::sounds)
      .Method("Open", &PanelSwitch::Open)
      .Method("Close", &PanelSwitch::Close);
}

}  // namespace modique
