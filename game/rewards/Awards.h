#pragma once
// Level-up award badges: one per five level-ups, three at most.

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class winAward : public eng::Component {
 public:
  eng::SceneObject* awardImage = nullptr;
  std::vector<eng::Picture> AwardsSprites;
  void OnEnable() override;
};

// Shows the first "rewardscount" of its badges.
class awardBoard : public eng::Component {
 public:
  std::vector<eng::SceneObject*> awards;
  void OnEnable() override;
};

}  // namespace modique
