#pragma once
// Holds a promotion panel: hidden when the holder loads, shown or hidden on request.

#include "engine/scene/scene.h"

namespace modique {

class CrossPromoPanel : public eng::Component {
 public:
  eng::SceneObject* panel = nullptr;

  void Awake() override;
  void ShowCrossPromo();
  void HideCrossPromo();

  static void Register();
};

}  // namespace modique
