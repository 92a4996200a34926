#pragma once
// A button that returns the player to the event selection screen through "Loading2".

#include "engine/scene/scene.h"

namespace modique {

class GoToMainMenu : public eng::Component {
 public:
  bool showInterstitialAd = false;  // a press first asks for an interstitial

  void Awake() override;  // attaches LoadMainMenu to the button's press
  void LoadMainMenu();
  static void LoadMainMenu(eng::Engine& engine, bool showInterstitialAd);

  static void Register();
};

}  // namespace modique
