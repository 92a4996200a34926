#pragma once
// The level-end panel of the event flow until the chest opens there: it shows the result's
// coins and continues to the event hub through "Loading2".

#include "engine/scene/components.h"

namespace modique {

class ChestPanelStandIn : public eng::Component {
 public:
  eng::SceneObject* RewardText = nullptr;
  void OnEnable() override;
  void Continue();
};

}  // namespace modique
