#pragma once
// Removes its object `time_` seconds after it is shown.

#include "engine/scene/scene.h"

namespace modique {

class destroySelf : public eng::Component {
 public:
  float time_ = 1;
  void OnEnable() override;

 private:
  eng::Routine Later();
};

}  // namespace modique
