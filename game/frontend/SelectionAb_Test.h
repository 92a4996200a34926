#pragma once
// Chooses between the two layouts of the selection list each time it shows ("GameScenario" 1:
// the alternative one; nothing writes it, so the default is the one in use).

#include "engine/scene/scene.h"

namespace modique {

class SelectionAb_Test : public eng::Component {
 public:
  eng::SceneObject* abtest_Selection = nullptr;
  eng::SceneObject* default_Selection = nullptr;

  void OnEnable() override;

  static void Register();
};

}  // namespace modique
