#pragma once
// Delayed panel swap: restores the old panel and hides the new one 1.5 s after the call.

#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

class LoadNewPanle : public eng::Component {
 public:
  eng::SceneObject* OldCanvse = nullptr;
  eng::SceneObject* NewCanvse = nullptr;

  void ShowOldCanvse();

  static void Register();

 private:
  eng::Routine SwapLater();
};

}  // namespace modique
