#pragma once
// Rotates through fixed promotional images: each screen that carries it shows the next one of
// the run (1, 2, 0, 1, ...).

#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/session_state.h"

namespace modique {

class CrossPromotionImages : public eng::Component {
 public:
  std::vector<eng::SceneObject*> images;  // at least three
  static eng::ClassWide<int> index;

  void Start() override;

  static void Register();

 private:
  eng::Routine ShowNext();
};

}  // namespace modique
