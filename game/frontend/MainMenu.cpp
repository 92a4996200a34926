/*
 * Runs the title menu: its button handlers show or hide objects through the front helpers, open
 * outside pages, quit, or leave for the hub. Awake publishes the component in a static slot,
 * through which other components can reach the exit answers. Popups are found by their position in
 * the list, so its order matters.
 */
#include "frontend/MainMenu.h"

#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "frontend/FrontScreens.h"
#include "services/AdService.h"

namespace modique {

eng::InstanceSlot<MainMenu> MainMenu::instance;

void MainMenu::Awake() {
  engine().multiTouch = false;
  engine().phone().SetMultiTouch(false);
  if (auto* ads = AdService::Get()) ads->ShowBanner();
  instance = this;
  // The icon follows the in-memory state: it survives screen changes, not a restart.
  front::ShowSoundIcon(engine(), {});
}

void MainMenu::Update() {
  // The back key only opens the confirmation; quitting is left to YesExit.
  if (engine().input().GetKeyDown("Back")) front::SetShown(PopUp(1), true);
}

eng::SceneObject* MainMenu::PopUp(int i) const {
  // Only the upper bound is tested, so callers pass 0 or more. With a single popup in the list,
  // PopUp(1) gives null.
  return i < static_cast<int>(PopUps.size()) ? PopUps[i] : nullptr;
}

void MainMenu::SoundsPlay() { front::PlayClick(*this, SoundsArray); }

void MainMenu::Play() {
  SoundsPlay();
  // Disabled first, so a second tap can't start another fill while the bar runs for 2.5 seconds.
  front::SetInteractable(Playbtn, false);
  auto* bar = Bar ? Bar->GetComponent<eng::Image>() : nullptr;
  if (!bar) {
    engine().LoadScene(scenes::MainSelection);
    return;
  }
  // The callback captures the engine pointer instead of this, so it does not touch the menu
  // component when the fill ends.
  eng::Engine* e = &engine();
  eng::Tweens::Fill(bar, 1.f, 2.5f).OnComplete([e] { e->LoadScene(scenes::MainSelection); });
}

// The title menu always uses the resource icons.
void MainMenu::SoundOnOff() { front::ToggleSound(engine(), {}); }

void MainMenu::PrivacyClick() {
  SoundsPlay();
  front::SetShown(PopUp(0), true);
}

void MainMenu::AcceptPrivacy() {
  SoundsPlay();
  front::SetShown(PopUp(0), false);
}

void MainMenu::YesExit() {
  SoundsPlay();
  front::SetShown(sad, false);
  engine().phone().Quit();
}

void MainMenu::NoExit() {
  SoundsPlay();
  front::SetShown(PopUp(1), false);
  front::SetShown(happy, false);
}

void MainMenu::VisitSite() {
  SoundsPlay();
  front::OpenPrivacyPolicy();
}

void MainMenu::YesRateApp() {
  SoundsPlay();
  front::OpenStorePage();
}

void MainMenu::MoreGm() {
  SoundsPlay();
  front::OpenMoreGames();
}

void MainMenu::Register() {
  eng::Register<MainMenu>("MainMenu")
      .Field("PopUps", &MainMenu::PopUps)
      .Field("SoundsArray", &MainMenu::SoundsArray)
      .Field("Bar", &MainMenu::Bar)
      .Field("Playbtn", &MainMenu::Playbtn)
      .Field("sad", &MainMenu::sad)
      .Field("happy", &MainMenu::happy)
      .Method("Play", &MainMenu::Play)
      .Method("SoundOnOff", &MainMenu::SoundOnOff)
      .Method("PrivacyClick", &MainMenu::PrivacyClick)
      .Method("AcceptPrivacy", &MainMenu::AcceptPrivacy)
      .Method("VisitSite", &MainMenu::VisitSite)
      .Method("YesExit", &MainMenu::YesExit)
      .Method("NoExit", &MainMenu::NoExit)
      .Method("YesRateApp", &MainMenu::YesRateApp)
      .Method("MoreGm", &MainMenu::MoreGm);
  // Exposes the live menu as its scene object, or null while the slot is empty.
  eng::Registry::Get().AddStatic("MainMenu", "instance", [] {
    return eng::FieldValue(MainMenu::instance ? MainMenu::instance->object() : nullptr);
  });
}

}  // namespace modique
