#pragma once
// The mode buttons' named events.

#include "engine/scene/scene.h"

namespace modique {

class ModeEventCaller : public eng::Component {
 public:
  void CallFashionCornerEvent();  // "Fashion_Corner_Mode"
  void CallMissWorldEvent();      // "Miss_World_Mode"

  static void Register();
};

}  // namespace modique
