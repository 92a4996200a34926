/*
 * Sends the player back to event selection, either from a button press or from other code. Awake
 * hooks the member LoadMainMenu to the button, and that hands its setting to the static overload,
 * which does the work and needs no component.
 */
#include "frontend/GoToMainMenu.h"

#include "core/GameManager.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "services/AdService.h"

namespace modique {

void GoToMainMenu::Awake() {
  if (auto* button = GetComponent<eng::Button>()) {
    GoToMainMenu* self = this;
    button->listeners.push_back([self] { self->LoadMainMenu(); });
  }
}

void GoToMainMenu::LoadMainMenu() { LoadMainMenu(engine(), showInterstitialAd); }

void GoToMainMenu::LoadMainMenu(eng::Engine& engine, bool showInterstitialAd) {
  if (showInterstitialAd)
    if (auto* ads = AdService::Get()) ads->ShowInterstitial(Adspref::Ingame);
  GameManager& gm = GameManager::Instance();
  // Both return markers are cleared, so a value left by an earlier screen, such as the chooser's
  // GamePayBack of 1, doesn't carry over.
  gm.eventGamePlayBack = false;
  gm.GamePayBack = 0;
  gm.ScenetoLoad = scenes::EventSelection;
  engine.LoadScene(scenes::Loading2);
}

void GoToMainMenu::Register() {
  // The cast picks the overload without parameters, as the bare name would be ambiguous.
  eng::Register<GoToMainMenu>("GoToMainMenu")
      .Field("showInterstitialAd", &GoToMainMenu::showInterstitialAd)
      .Method("LoadMainMenu", static_cast<void (GoToMainMenu::*)()>(&GoToMainMenu::LoadMainMenu));
}

}  // namespace modique
