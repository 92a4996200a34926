#pragma once
// The splash animation's relay: its clip calls AnimationEnd() when it ends.

#include "engine/scene/scene.h"

namespace modique {

class SplashAnmation : public eng::Component {
 public:
  void AnimationEnd();
  // The same, for screens where the splash controller may not have registered yet.
  void StartLoading();

  static void Register();
};

}  // namespace modique
