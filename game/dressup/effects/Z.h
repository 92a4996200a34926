#pragma once
// Spins about z, ever faster: `speed` falls by `multiple` degrees a second each second.

#include "engine/scene/scene.h"

namespace modique {

class Z : public eng::Component {
 public:
  float speed = 0;
  float multiple = 200;
  void Update() override;
};

}  // namespace modique
