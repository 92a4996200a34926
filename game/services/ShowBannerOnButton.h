#pragma once
// A button that brings the banner up, straight through the mediation adapter.

#include "engine/scene/scene.h"

namespace modique {

class ShowBannerOnButton : public eng::Component {
 public:
  void ShowBanner();
  static void Register();
};

}  // namespace modique
