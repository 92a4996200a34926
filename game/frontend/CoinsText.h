#pragma once
// A coin counter: the Text on its object shows "TotalCoins" in `format`, refreshed every frame.
// A reward counts up on it: the stored balance changes at once, the label climbs to it over
// `countTime` seconds of real time with the coin sound. Spending shows at once.

#include <string>

#include "engine/scene/math.h"
#include "engine/scene/scene.h"

#include "core/keys.h"

namespace modique {

class CoinsText : public eng::Component {
 public:
  std::string format = "{0:00}";
  std::string key = keys::TotalCoins;
  float countTime = 0.6f;
  eng::Sound coinSound{"coins"};
  bool counting = false;  // for scripts

  // Right from the screen's load, so the label never shows a stale value for a frame.
  void Awake() override { Refresh(); }
  void Start() override { Refresh(); }
  void Update() override;
  void Refresh();
  // Climbs from `before` (or from where a count under way stands) to the stored balance.
  void CountUpFrom(int before, bool withSound);

  // Coins were just paid: every coin label of the loaded screens counts up from `before`, with
  // one coin sound among them unless the payer plays its own.
  static void CountUp(eng::Engine& e, int before, bool withSound = true);
  // Shows the balance on `label` through its CoinsText; false when it has none.
  static bool Show(eng::SceneObject* label);

  static void Register();

 private:
  int from_ = 0;
  int shownValue_ = 0;
  double start_ = 0;
};

}  // namespace modique
