#pragma once
// The switch that can turn the flow back to the classic flow. Nothing in code calls it; a
// screen event may be bound to it.

#include "engine/scene/scene.h"

namespace modique {

class AbTestingSet : public eng::Component {
 public:
  void OnCheckLoadGameLaunchDivider();

  static void Register();
};

}  // namespace modique
