#pragma once
// A backdrop that follows the flow switch: the event flow's picture or the classic one.

#include "engine/scene/components.h"

namespace modique {

class ChangeBg : public eng::Component {
 public:
  eng::Picture NewBg, oldBg;
  void Awake() override;
};

}  // namespace modique
