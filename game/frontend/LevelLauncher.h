#pragma once
// Hub buttons: LevelLauncher starts a level through "Loading2" with the run state the level
// reads; SceneLink opens a screen by name.

#include <string>

#include "engine/scene/scene.h"

namespace modique {

class LevelLauncher : public eng::Component {
 public:
  std::string sceneToLoad;  // a dress-up screen or a chooser
  bool freeMode = true;
  int eventNo = 0;        // MainSelection.EventNo for the level
  int whichGamePlay = 0;  // 0 = make-up first, 1 = dress-up first
  bool eventGamePlayBack = false;
  bool popOnHandler = false;  // GameManager.PopOnHandler is set when true (competition mode)
  std::string levelStart;     // analytics level-start name, empty for none

  void Launch();

  static void Register();
};

class SceneLink : public eng::Component {
 public:
  std::string scene;

  void Open();

  static void Register();
};

}  // namespace modique
