#pragma once
// A pooled coin flight: coins leave a point one every 0.1 s and fly to a counter on real time.
// It only shows coins; callers credit the balance themselves.

#include <deque>

#include "engine/scene/components.h"
#include "engine/time/tween.h"

namespace modique {

class CashAnimateManager : public eng::Component {
 public:
  eng::SceneObject* Source = nullptr;  // AudioSource that plays CoinsSound at each landing
  eng::Sound CoinsSound;
  eng::Ease AnimationEase = eng::Ease::OutQuad;
  float AnimationTime = 1;
  float Randomness = 2;
  int MaxCoins = 10;
  eng::SceneObject* AnimatedCoin = nullptr;
  eng::SceneObject* EndingPosition = nullptr;
  eng::SceneObject* poolParent = nullptr;
  std::deque<eng::SceneObject*> CoinsQueue;

  void AnimateCash(eng::Vec3 start, int amount, bool isLocal);
  // Bound form: `amount` coins from the pool parent's origin.
  void AnimateCashFromOrigin(int amount) { AnimateCash({0, 0, 0}, amount, true); }
  void PrepareCoins();

  int landedCoins() const { return landed_; }

 private:
  eng::Routine Flight(eng::Vec3 start, int amount, bool isLocal);
  void Land(eng::SceneObject* coin);
  int landed_ = 0;
};

}  // namespace modique
