/*
 * Each showing writes a TimedUnlock's running state to the store and then shows the object that
 * carries it.
 */
#include "locks/RestTimmerForItems.h"

#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "locks/TimedUnlock.h"

namespace modique {

void RestTimmerForItems::OnEnable() {
  auto* timed = DailyRewardHandler ? DailyRewardHandler->GetComponent<TimedUnlock>() : nullptr;
  if (!timed) {
    eng::LogLine("RestTimmerForItems: no TimedUnlock to re-arm");
    return;
  }
  // Keys and flag are set before the activation, so whatever runs when the object is shown already
  // finds them.
  store().WriteInt(timed->unlockPrefString, 2);
  store().WriteInt(timed->RunTimmerBoolValue, 1);
  timed->RunTimmer = true;
  DailyRewardHandler->SetActive(true);
}

void RestTimmerForItems::Register() {
  eng::Register<RestTimmerForItems>("RestTimmerForItems")
      .Field("DailyRewardHandler", &RestTimmerForItems::DailyRewardHandler);
}

}  // namespace modique
