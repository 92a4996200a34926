#include "rewards/CoinsGenerator.h"

#include "engine/engine.h"
#include "engine/time/tween.h"

namespace modique {

bool CoinsGenerator::coinsArrived = false;
bool CoinsGenerator::diamondsArrived = false;

void CoinsGenerator::Start() { StartCoroutine(Burst()); }

eng::Routine CoinsGenerator::Burst() {
  for (int i = 0; i < totalNumOfCoins; ++i) {
    co_await eng::Wait(waitInGenerate);
    // Copies due after the template has flown are skipped.
    if (!coin || coin->destroyPending()) continue;
    tempCoins = coin->Clone(parent ? parent : coin->parent());
    ++copies_;
    auto& rnd = engine().random();
    tempCoins->localPosition = {
        rnd.Range(startingPosition.x - randomDifference, startingPosition.x + randomDifference),
        rnd.Range(startingPosition.y - randomDifference, startingPosition.y + randomDifference), 0};
    eng::Tweens::Scale(tempCoins, 0.58f, 0.2f).SetEase(eng::Ease::OutBack);
  }
}

void CoinsGenerator::Update() {
  const bool gone = !coin || coin->destroyPending();
  if (!gone) return;
  if (!coinsArrived && object()->name == "CoinsGenerator") {
    coinsArrived = true;
    object()->SetActive(false);
  } else if (!diamondsArrived && object()->name == "DiamondGenerator") {
    diamondsArrived = true;
    object()->SetActive(false);
  }
}

void MoveCoins::Start() {
  chase_ = {};  // a copy of a coin must not steer the original's tween
  StartCoroutine(Fly());
}

eng::Routine MoveCoins::Fly() {
  co_await eng::Wait(0.5);
  startMove = true;
  co_await eng::Wait(0.6);
  object()->Destroy();
}

void MoveCoins::Update() {
  if (!startMove || !target) return;
  // A fresh tween each frame follows a target that moves.
  chase_.Kill();
  chase_ = eng::Tweens::LocalMove(object(), target->localPosition, 0.5f);
}

}  // namespace modique
