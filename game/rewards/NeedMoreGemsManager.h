#pragma once
// The free-coins offer: a watched video pays 100 coins.

#include "engine/scene/components.h"
#include "services/AdTypes.h"

namespace modique {

class NeedMoreGemsManager : public eng::Component, public IRewardCallBack {
 public:
  eng::SceneObject* offerPanel = nullptr;  // hidden as soon as the video is asked for

  void Collect100Button();
  void GiveReward() override;
};

}  // namespace modique
