#pragma once
// Slides its object down into place each time it is shown.

#include "engine/scene/scene.h"

namespace modique {

class GridMove : public eng::Component {
 public:
  void OnEnable() override;
};

}  // namespace modique
