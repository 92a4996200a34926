/*
 * Keeps the parent item untappable until the key named after this overlay is non-zero. OnEnable
 * makes that choice, while WatchInterstitial notes the overlay in pending and asks the ad service
 * for an interstitial.
 */
#include "locks/InterstitialItemUnlock.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "locks/LockParts.h"
#include "services/AdService.h"

namespace modique {

eng::InstanceSlot<InterstitialItemUnlock> InterstitialItemUnlock::pending;

void InterstitialItemUnlock::OnEnable() {
  if (store().ReadInt(object()->name) != 0)
    Grant();
  else
    locks::SetParentTappable(object(), false);
}

void InterstitialItemUnlock::WatchInterstitial() {
  if (!engine().phone().NetworkReachable()) {
    engine().phone().Toast("No, Network Available");
    return;
  }
  pending = this;
  // Reachability may have gone between the two questions.
  if (!engine().phone().NetworkReachable()) {
    engine().phone().Toast("Sorry,No Internet Connection");
    return;
  }
  if (auto* ads = AdService::Get())
    ads->ShowInterstitial(Adspref::Ingame);
  else
    eng::LogLine("InterstitialItemUnlock: no ad service");
}

void InterstitialItemUnlock::Grant() {
  // Cleared only if it names this overlay, so a grant here leaves another overlay's request in
  // place.
  if (pending == this) pending = nullptr;
  if (type != 0 && type != 1) return;
  // Type 1 stores the key, so the next OnEnable grants at once; type 0 stores nothing. Other
  // values have already returned, still locked.
  if (type == 1) store().WriteInt(object()->name, 1);
  // The parent is reached through this object, so it is made tappable before the overlay is
  // destroyed.
  locks::SetParentTappable(object(), true);
  object()->Destroy();
}

void InterstitialItemUnlock::Register() {
  eng::Register<InterstitialItemUnlock>("InterstitialItemUnlock")
      .Field("unlockType",
             &InterstitialItemUnlock::type)  // "type" names the component in a screen file
      .Method("WatchInterstitial", &InterstitialItemUnlock::WatchInterstitial)
      .Method("Grant", &InterstitialItemUnlock::Grant);
  eng::Registry::Get().AddStatic("InterstitialItemUnlock", "pending", [] {
    return eng::FieldValue(
        InterstitialItemUnlock::pending ? InterstitialItemUnlock::pending->object() : nullptr);
  });
}

}  // namespace modique
