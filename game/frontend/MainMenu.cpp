#include "frontend/MainMenu.h"

#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "services/AdService.h"

namespace modique {

eng::InstanceSlot<MainMenu> MainMenu::instance;

void MainMenu::Awake() {
  engine().multiTouch = false;
  engine().phone().SetMultiTouch(false);
  if (auto* ads = AdService::Get()) ads->ShowBanner();
  instance = this;
}

void MainMenu::SoundsPlay() {
  if (SoundsArray.empty()) return;
  int n = engine().random().Range(0, 2);
  if (n < static_cast<int>(SoundsArray.size())) engine().audio().Play(SoundsArray[n], 1, false);
  eng::LogLine(" Sound Played is = ", n);
}

void MainMenu::Play() {
  SoundsPlay();
  if (auto* button = Playbtn ? Playbtn->GetComponent<eng::Button>() : nullptr)
    button->interactable = false;
  auto* bar = Bar ? Bar->GetComponent<eng::Image>() : nullptr;
  if (!bar) {
    engine().LoadScene(scenes::MainSelection);
    return;
  }
  eng::Engine* e = &engine();
  eng::Tweens::Fill(bar, 1.f, 2.5f).OnComplete([e] { e->LoadScene(scenes::MainSelection); });
}

void MainMenu::Register() {
  eng::Register<MainMenu>("MainMenu")
      .Field("SoundsArray", &MainMenu::SoundsArray)
      .Field("Bar", &MainMenu::Bar)
      .Field("Playbtn", &MainMenu::Playbtn)
      .Method("Play", &MainMenu::Play);
  eng::Registry::Get().AddStatic("MainMenu", "instance", [] {
    return eng::FieldValue(MainMenu::instance ? MainMenu::instance->object() : nullptr);
  });
}

}  // namespace modique
