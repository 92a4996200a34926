#pragma once
// A coin counter: the Text on its object shows "TotalCoins" in `format`, refreshed every frame.

#include <string>

#include "engine/scene/scene.h"

#include "core/keys.h"

namespace modique {

class CoinsText : public eng::Component {
 public:
  std::string format = "{0:00}";
  std::string key = keys::TotalCoins;

  // Right from the screen's load, so the label never shows a stale value for a frame.
  void Awake() override { Refresh(); }
  void Start() override { Refresh(); }
  void Update() override;
  void Refresh();

  static void Register();
};

}  // namespace modique
