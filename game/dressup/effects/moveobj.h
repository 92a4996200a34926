#pragma once
// A tiny endless wobble of its position.

#include "engine/scene/scene.h"

namespace modique {

class moveobj : public eng::Component {
 public:
  void Start() override;
};

}  // namespace modique
