#pragma once
// Re-arms a timed unlock each time it is shown: the next showing of the timed unlock counts
// down (towards a fresh moment when the last one ran out).

#include "core/GameComponent.h"

namespace modique {

class RestTimmerForItems : public GameComponent {
 public:
  eng::SceneObject* DailyRewardHandler = nullptr;  // carries the TimedUnlock

  void OnEnable() override;
  static void Register();
};

}  // namespace modique
