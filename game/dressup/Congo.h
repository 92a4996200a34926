#pragma once
// The congratulation panel: its continue button grows in after a pause, and the level's end
// is an interstitial placement.

#include "engine/scene/components.h"

namespace modique {

class Congo : public eng::Component {
 public:
  eng::SceneObject* Continue = nullptr;
  void OnEnable() override;

 private:
  eng::Routine ContinueLater();
};

}  // namespace modique
