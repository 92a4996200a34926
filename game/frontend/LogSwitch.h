#pragma once
// The start-up object's switch for the whole diagnostic log, applied when it loads.

#include "engine/scene/scene.h"

namespace modique {

class LogSwitch : public eng::Component {
 public:
  bool logEnabled = true;

  void Awake() override;

  static void Register();
};

}  // namespace modique
