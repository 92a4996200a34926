#pragma once
// The hub's settings panel: each time it shows, its sound icon shows the current state.

#include "engine/scene/scene.h"

namespace modique {

class SettingPanel : public eng::Component {
 public:
  void OnEnable() override;

  static void Register();
};

}  // namespace modique
