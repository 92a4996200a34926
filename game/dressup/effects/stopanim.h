#pragma once
// Clip event: stops its own animation.

#include "engine/scene/scene.h"

namespace modique {

class stopanim : public eng::Component {
 public:
  void StopAnim();
};

}  // namespace modique
