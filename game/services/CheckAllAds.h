#pragma once
// A button that asks for an interstitial at once, without the connectivity check.

#include "engine/scene/scene.h"

namespace modique {

class CheckAllAds : public eng::Component {
 public:
  void ShowInterstitial();
  static void Register();
};

}  // namespace modique
