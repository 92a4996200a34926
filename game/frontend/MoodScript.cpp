/*
 * Forwards the figures' two answers to the live title menu through its static slot; with no menu
 * there, the calls do nothing.
 */
#include "frontend/MoodScript.h"

#include "engine/scene/registry.h"
#include "frontend/MainMenu.h"

namespace modique {

void MoodScript::PanelOff() {
  if (MainMenu::instance) MainMenu::instance->YesExit();
}

void MoodScript::NoExitBtn() {
  if (MainMenu::instance) MainMenu::instance->NoExit();
}

void MoodScript::Register() {
  eng::Register<MoodScript>("MoodScript")
      .Method("PanelOff", &MoodScript::PanelOff)
      .Method("NoExitBtn", &MoodScript::NoExitBtn);
}

}  // namespace modique
