#pragma once
// Stops its own object's clip on the current pose (called by a clip event).

#include "engine/scene/scene.h"

namespace modique {

class unlockLoading : public eng::Component {
 public:
  void Adeffect();

  static void Register();
};

}  // namespace modique
