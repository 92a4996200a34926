/*
 * Flies pooled coin clones from a start point to EndingPosition. Each flight is a coroutine that
 * takes coins from the front of CoinsQueue, and Land returns them to the back when their tween
 * completes, so concurrent flights share one pool.
 */
#include "rewards/CashAnimateManager.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "rewards/RewardsCommon.h"

namespace modique {

void CashAnimateManager::PrepareCoins() {
  if (!AnimatedCoin) return;
  eng::SceneObject* parent = poolParent ? poolParent : object();
  for (int i = 0; i < MaxCoins; ++i) {
    eng::SceneObject* c = AnimatedCoin->Clone(parent);
    c->localPosition = {0, 0, 0};
    c->SetActive(false);
    CoinsQueue.push_back(c);
  }
}

void CashAnimateManager::AnimateCash(eng::Vec3 start, int amount, bool isLocal) {
  StartCoroutine(Flight(start, amount, isLocal));
}

eng::Routine CashAnimateManager::Flight(eng::Vec3 start, int amount, bool isLocal) {
  // True on first use and also when every pooled coin is in the air; either way MaxCoins more
  // clones are added.
  if (CoinsQueue.empty()) PrepareCoins();
  // The wait is skipped while the pool is empty, so the loop then runs out at once: a pool of 10
  // asked for 15 coins loses the last five if none has landed by then.
  for (int i = 0; i < amount; ++i) {
    // An empty pool drops the coin rather than holding the flight back.
    if (CoinsQueue.empty()) continue;
    co_await eng::Wait(0.1);
    if (CoinsQueue.empty()) continue;  // another flight took the last one meanwhile
    eng::SceneObject* coin = CoinsQueue.front();
    CoinsQueue.pop_front();
    auto& rnd = engine().random();
    const eng::Vec3 at{start.x + rnd.Range(0.f, Randomness), start.y + rnd.Range(0.f, Randomness),
                       start.z};
    if (isLocal)
      coin->localPosition = at;
    else
      coin->SetPosition(at);
    coin->SetActive(true);
    // Without an EndingPosition the coins fly to their parent's origin.
    const eng::Vec3 to = EndingPosition ? EndingPosition->localPosition : eng::Vec3{};
    eng::Tweens::LocalMove(coin, to, AnimationTime)
        .SetEase(AnimationEase)
        .SetRealtime()
        .OnComplete([this, coin] { Land(coin); });
  }
}

void CashAnimateManager::Land(eng::SceneObject* coin) {
  ++landed_;
  if (Source) rewards::PlayOnce(engine(), Source, CoinsSound);
  coin->SetActive(false);
  CoinsQueue.push_back(coin);
}

}  // namespace modique
