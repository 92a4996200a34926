#pragma once
// A gentle breathing pulse: scale up by 0.1 and back, forever.

#include "engine/scene/scene.h"

namespace modique {

class ScaleObject : public eng::Component {
 public:
  void Start() override;
};

}  // namespace modique
