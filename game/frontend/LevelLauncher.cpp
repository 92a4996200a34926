/*
 * Starts screens from values bound in the scene, so buttons need no code of their own.
 * LevelLauncher writes the level's settings into GameManager and MainSelection and then goes
 * through Loading2, while SceneLink loads its screen directly. Both log the object's path and do
 * nothing when no screen is set.
 */
#include "frontend/LevelLauncher.h"

#include "core/GameManager.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "frontend/MainSelection.h"
#include "services/AnalyticsService.h"

namespace modique {

void LevelLauncher::Launch() {
  // Checked before anything is written, so a launcher without a screen leaves the shared state
  // untouched.
  if (sceneToLoad.empty()) {
    eng::LogLine(object()->Path(), ": LevelLauncher has no screen to load");
    return;
  }
  GameManager& gm = GameManager::Instance();
  gm.FreeMode = freeMode;
  gm.WhichGamePlay = whichGamePlay;
  gm.eventGamePlayBack = eventGamePlayBack;
  // Can only switch the handler on: with popOnHandler false, an earlier true in GameManager stays.
  if (popOnHandler) gm.PopOnHandler = true;
  MainSelection::EventNo = eventNo;
  // An empty name means that the level start isn't reported.
  if (!levelStart.empty())
    if (auto* analytics = AnalyticsService::Get()) analytics->LevelStart(levelStart);
  gm.ScenetoLoad = sceneToLoad;
  engine().LoadScene(scenes::Loading2);
}

void LevelLauncher::Register() {
  eng::Register<LevelLauncher>("LevelLauncher")
      .Field("sceneToLoad", &LevelLauncher::sceneToLoad)
      .Field("freeMode", &LevelLauncher::freeMode)
      .Field("eventNo", &LevelLauncher::eventNo)
      .Field("whichGamePlay", &LevelLauncher::whichGamePlay)
      .Field("eventGamePlayBack", &LevelLauncher::eventGamePlayBack)
      .Field("popOnHandler", &LevelLauncher::popOnHandler)
      .Field("levelStart", &LevelLauncher::levelStart)
      .Method("Launch", &LevelLauncher::Launch);
}

void SceneLink::Open() {
  if (scene.empty()) {
    eng::LogLine(object()->Path(), ": SceneLink has no screen");
    return;
  }
  engine().LoadScene(scene);
}

void SceneLink::Register() {
  eng::Register<SceneLink>("SceneLink")
      .Field("scene", &SceneLink::scene)
      .Method("Open", &SceneLink::Open);
}

}  // namespace modique
