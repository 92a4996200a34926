#pragma once
// While this object is shown, the listed objects are hidden.

#include <vector>

#include "engine/scene/scene.h"

namespace modique {

class HideShowObjects : public eng::Component {
 public:
  std::vector<eng::SceneObject*> objs;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace modique
