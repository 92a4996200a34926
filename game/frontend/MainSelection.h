#pragma once
// The mode hub's controller and its class-wide fields. EventNo is the chosen event of the
// current free-mode level (0 = none); Instance is the live hub.

#include "engine/instance.h"
#include "engine/scene.h"

namespace modique {

class MainSelection : public eng::Component {
 public:
  static int EventNo;
  static eng::InstanceSlot<MainSelection> Instance;

  // The hub's load steps that other screens rely on: the tutorial level is over, free mode is
  // the default, the experience keys exist (event flow), no event is chosen.
  void Awake() override;

  static void Register();
  static void ResetRunState();
};

}  // namespace modique
