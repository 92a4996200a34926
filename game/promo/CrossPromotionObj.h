#pragma once
// A button that opens a configured link.

#include <string>

#include "engine/scene/scene.h"

namespace modique {

class CrossPromotionObj : public eng::Component {
 public:
  // The address, or the name of a configuration value that holds it ("moreGames").
  std::string link;

  void CrossPromtionInvoke();

  static void Register();
};

}  // namespace modique
