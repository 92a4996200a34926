#pragma once
// A wardrobe item lock that asks for an interstitial. Type 0 unlocks for this screen only,
// type 1 for good. The grant runs when the overlay is shown and its key is already set (a coin
// purchase of the same item shares the key); the watched ad itself grants nothing.

#include "core/GameComponent.h"
#include "engine/scene/instance.h"

namespace modique {

class InterstitialItemUnlock : public GameComponent {
 public:
  int type = 1;

  // The overlay that asked for the last interstitial.
  static eng::InstanceSlot<InterstitialItemUnlock> pending;

  void OnEnable() override;
  void WatchInterstitial();  // the watch button
  void Grant();

  static void Register();
};

}  // namespace modique
