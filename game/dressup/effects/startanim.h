#pragma once
// Clip event relay: closes the dress-up briefing.

#include "engine/scene/scene.h"

namespace modique {

class startanim : public eng::Component {
 public:
  void CallDescriptionPanelCross();
};

}  // namespace modique
