#pragma once
// A best-score display: shows the score stored under `SceneName`, holding the best one seen
// once the level has been played twice.

#include <string>

#include "engine/scene/components.h"
#include "engine/scene/instance.h"

namespace modique {

class ScoringScene : public eng::Component {
 public:
  static eng::InstanceSlot<ScoringScene> instance;
  std::string SceneName;              // settings key of the score
  std::string LevelPlayed;            // settings key of the play count
  eng::SceneObject* Score = nullptr;  // text
  int ScoreValue = 0, Levelcount = 0, oldscore = 0;
  void Awake() override;
};

}  // namespace modique
