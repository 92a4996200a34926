/*
 * Pays coin rewards into the saved balance and triggers the feedback for them. Both paying methods
 * read the old balance, add to the counter and start the labels counting from the old value, and
 * then trigger particles, an analytics report and a sound. The amount is either passed in or twice
 * the game's score.
 */
#include "rewards/AddCoinsAsReward.h"

#include <vector>

#include "core/Counters.h"
#include "core/GameManager.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "frontend/CoinsText.h"
#include "rewards/RewardsCommon.h"
#include "services/AnalyticsService.h"

namespace modique {

eng::InstanceSlot<AddCoinsAsReward> AddCoinsAsReward::instance;

void AddCoinsAsReward::Start() {
  // The first component to start takes the slot; later ones leave it alone while it is filled.
  if (!instance) instance = this;
}

void AddCoinsAsReward::PlayParticles() {
  std::vector<eng::SceneObject*> found;
  engine().FindByName("CoinsParticle", &found);
  for (auto* o : found)
    if (auto* p = o->GetComponent<eng::Particles>()) p->Play();
}

void AddCoinsAsReward::PlaySound() { rewards::PlayOnce(engine(), object(), coinSound); }

void AddCoinsAsReward::Report(const char* key) {
  if (auto* a = AnalyticsService::Get()) a->SendAnalytics("Rewarded Video", key, "DressUp");
}

// The coin labels count the coins up; the sound is this component's own.
void AddCoinsAsReward::AddCoinsReward(int amount) {
  // Read before the counter changes, so that CountUp is handed the old balance.
  const int before = engine().store().ReadInt(keys::TotalCoins);
  AddToCounter(engine().store(), keys::TotalCoins, amount);
  CoinsText::CountUp(engine(), before, false);
  PlayParticles();
  Report("Coins");
  PlaySound();
}

void AddCoinsAsReward::AddCoinswithDress() { AddCoinsReward(10); }

void AddCoinsAsReward::DoubleREward() {
  // A score of 150 pays 300, and the label shows 300 as well.
  const int doubled = rewards::SaturatingMul(2, GameManager::Instance().Scoring);
  const int before = engine().store().ReadInt(keys::TotalCoins);
  AddToCounter(engine().store(), keys::TotalCoins, doubled);
  CoinsText::CountUp(engine(), before, false);
  Report("2xCoins");
  rewards::SetLabel(text, std::to_string(doubled));
  PlayParticles();
  PlaySound();
}

}  // namespace modique
