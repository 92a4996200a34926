#include "rewards/AddCoinsAsReward.h"

#include <vector>

#include "core/Counters.h"
#include "core/GameManager.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "rewards/RewardsCommon.h"
#include "services/AnalyticsService.h"

namespace modique {

eng::InstanceSlot<AddCoinsAsReward> AddCoinsAsReward::instance;

void AddCoinsAsReward::Start() {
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

void AddCoinsAsReward::AddCoinsReward(int amount) {
  AddToCounter(engine().store(), keys::TotalCoins, amount);
  PlayParticles();
  Report("Coins");
  PlaySound();
}

void AddCoinsAsReward::AddCoinswithDress() { AddCoinsReward(10); }

void AddCoinsAsReward::DoubleREward() {
  const int doubled = rewards::SaturatingMul(2, GameManager::Instance().Scoring);
  AddToCounter(engine().store(), keys::TotalCoins, doubled);
  Report("2xCoins");
  rewards::SetLabel(text, std::to_string(doubled));
  PlayParticles();
  PlaySound();
}

}  // namespace modique
