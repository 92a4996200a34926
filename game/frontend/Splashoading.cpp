/*
 * Drives the splash from its first frame to the next scene. LoadingFill waits 1.2 s and sets isOK,
 * Update then fills the bar frame by frame, and a full bar starts the asynchronous load. Awake
 * fills the instance slot through which the splash clip's relay reaches this controller.
 */
#include "frontend/Splashoading.h"

#include "core/GameComponent.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AdService.h"

namespace modique {

eng::InstanceSlot<Splashoading> Splashoading::intance;

void Splashoading::Awake() {
  intance = this;
  store(*this).WriteInt(keys::GameLaunch, 1);
  engine().phone().SetSleepPrevention(true);
  engine().multiTouch = false;
  engine().phone().SetMultiTouch(false);
}

void Splashoading::Start() {
  StartCoroutine(HideBannerLater());
  const std::string scene = engine().activeSceneName();
  // Overrides an isOK set in the screen file, so in these two scenes the bar waits for
  // LoadingFill.
  if (scene == scenes::Loading || scene == scenes::Loading2) isOK = false;
}

eng::Routine Splashoading::HideBannerLater() {
  co_await eng::Wait(2);
  HideBan();
}

void Splashoading::HideBan() {
  if (auto* ads = AdService::Get()) ads->HideBanner();
}

void Splashoading::Update() {
  if (!isOK) return;
  auto* image = Bar ? Bar->GetComponent<eng::Image>() : nullptr;
  if (image && image->fillAmount < 1) {
    // The step is per frame, not per second: from 0 the bar takes about 125 frames, roughly 2 s at
    // 60 frames per second. Without an image the load starts at once.
    image->fillAmount += 0.008f;
    return;
  }
  isOK = false;
  // A later LoadingFill can set isOK again; this flag keeps the scene from being loaded twice.
  if (loadStarted_) return;
  loadStarted_ = true;
  const bool eventFlow = store(*this).ReadInt(keys::GameLaunch) != 0;
  engine().LoadSceneAsync(eventFlow ? scenes::EventSelection : scenes::MainSelection);
}

void Splashoading::LoadingFill() { StartCoroutine(StartBarLater()); }

eng::Routine Splashoading::StartBarLater() {
  co_await eng::Wait(1.2);
  isOK = true;
}

void Splashoading::Register() {
  eng::Register<Splashoading>("Splashoading")
      .Field("Bar", &Splashoading::Bar)
      .Field("isOK", &Splashoading::isOK)
      .Method("LoadingFill", &Splashoading::LoadingFill)
      .Method("HideBan", &Splashoading::HideBan);
  eng::Registry::Get().AddStatic("Splashoading", "intance", [] {
    return eng::FieldValue(Splashoading::intance ? Splashoading::intance->object() : nullptr);
  });
}

}  // namespace modique
