#pragma once
// On a panel: each time the panel is shown, an interstitial at its placement (not on a splash
// panel, nor when the service skips the first ad). An error out of the ad call stays here.

#include "engine/scene/scene.h"
#include "services/AdTypes.h"

namespace modique {

class InterstitialCaller : public eng::Component {
 public:
  Adspref currentPlacement = Adspref::Menu;
  bool isSplash = false;

  void OnEnable() override;

  static void Register();
};

}  // namespace modique
