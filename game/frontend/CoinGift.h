#pragma once
// Adds coins to the balance when its Grant() runs (bound to a rewarded button's success).

#include "engine/scene/scene.h"

namespace modique {

class CoinGift : public eng::Component {
 public:
  int amount = 100;

  void Grant();

  static void Register();
};

}  // namespace modique
