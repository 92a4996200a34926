#pragma once
// On a panel: the banner comes up each time the panel is shown.

#include "engine/scene/scene.h"

namespace modique {

class BannerCalling : public eng::Component {
 public:
  void OnEnable() override;
  static void Register();
};

}  // namespace modique
