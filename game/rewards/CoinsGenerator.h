#pragma once
// A coin burst: copies of a coin scattered around a point, one every `waitInGenerate`. The
// coin template flies off and removes itself (MoveCoins); once it is gone the generator named
// "CoinsGenerator" raises the process-wide coins-arrived flag and hides.

#include "engine/scene/components.h"
#include "engine/time/tween.h"

namespace modique {

class CoinsGenerator : public eng::Component {
 public:
  eng::Vec3 startingPosition;
  eng::SceneObject* parent = nullptr;
  eng::SceneObject* coin = nullptr;
  float randomDifference = 5;
  float waitInGenerate = 0.125f;
  int totalNumOfCoins = 0;
  eng::SceneObject* tempCoins = nullptr;

  void Start() override;
  void Update() override;

  // Set once per process, never cleared (a relaunch starts a new run).
  static bool coinsArrived;
  static bool diamondsArrived;
  static void ResetFlags() { coinsArrived = diamondsArrived = false; }

  int copiesMade() const { return copies_; }

 private:
  eng::Routine Burst();
  int copies_ = 0;
};

// On a coin: after 0.5 s it chases `target` for 0.6 s, then removes itself.
class MoveCoins : public eng::Component {
 public:
  eng::SceneObject* target = nullptr;
  bool startMove = false;

  void Start() override;
  void Update() override;

 private:
  eng::Routine Fly();
  eng::Tween chase_;
};

}  // namespace modique
