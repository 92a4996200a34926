/*
 * Picks the next scene as soon as the loading screen awakes, then runs a wait and the bar's fill
 * side by side. When the wait ends, a second short coroutine asks the engine for the scene.
 */
#include "frontend/Loading.h"

#include "core/GameManager.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/time/tween.h"
#include "services/AdService.h"

namespace modique {

std::string Loading::Destination(eng::Engine& engine, const std::string& loadingScene) {
  // A substring test: a scene name that contains the Loading2 name takes its target from
  // GameManager, so ScenetoLoad must be set before that screen opens.
  if (loadingScene.find(scenes::Loading2) != std::string::npos)
    return GameManager::Instance().ScenetoLoad;
  return engine.store().ReadInt(keys::GameLaunch) != 0 ? scenes::EventSelection
                                                       : scenes::MainSelection;
}

void Loading::Awake() {
  if (auto* ads = AdService::Get()) ads->HideBanner();
  sceneName = Destination(engine(), engine().activeSceneName());
  StartCoroutine(LoadAfter(1.5));
  // Same 1.5 seconds as the wait above, so the bar fills up about when the load starts; change
  // both together.
  if (auto* bar = MyBar ? MyBar->GetComponent<eng::Image>() : nullptr)
    eng::Tweens::Fill(bar, 1.f, 1.5f);
}

eng::Routine Loading::LoadAfter(double gameSeconds) {
  co_await eng::Wait(gameSeconds);
  LoadNextScene();
}

void Loading::LoadNextScene() { StartCoroutine(LoadRealtime()); }

eng::Routine Loading::LoadRealtime() {
  co_await eng::WaitRealtime(0.01);
  engine().LoadSceneAsync(sceneName);
}

void Loading::Register() {
  eng::Register<Loading>("Loading")
      .Field("sceneName", &Loading::sceneName)
      .Field("MyBar", &Loading::MyBar)
      .Method("LoadNextScene", &Loading::LoadNextScene);
}

}  // namespace modique
