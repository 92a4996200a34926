/*
 * Pays 100 coins for a rewarded video: the button hands this object to the ad service as the
 * callback, and GiveReward credits the store.
 */
#include "rewards/NeedMoreGemsManager.h"

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "frontend/CoinsText.h"
#include "services/AdService.h"

namespace modique {

void NeedMoreGemsManager::Collect100Button() {
  if (auto* ads = AdService::Get()) ads->ShowRewarded(this);
  if (offerPanel) offerPanel->SetActive(false);
}

void NeedMoreGemsManager::GiveReward() {
  // Read before the credit, so the count-up starts from the old total.
  const int before = engine().store().ReadInt(keys::TotalCoins);
  AddToCounter(engine().store(), keys::TotalCoins, 100);
  CoinsText::CountUp(engine(), before);
}

}  // namespace modique
