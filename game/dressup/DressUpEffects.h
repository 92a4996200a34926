#pragma once
// Sounds, celebration particles and the in-game advertisement pacing.

#include <vector>

#include "engine/scene/scene.h"

namespace modique {

struct DressUpEffects {
  using Sounds = std::vector<eng::Sound>;
  Sounds SoundsArray, TaskArray, Appreciation;  // click, task, praise
  std::vector<eng::SceneObject*> TaskParticles;
  eng::SceneObject* SelectionMusic = nullptr;  // objects with an AudioSource
  eng::SceneObject* GameMusic = nullptr;
  eng::Sound ConfettiSound, CelebrationSound, CloseSound;
  eng::SceneObject* confettiParticle = nullptr;
};

struct DressUpAdPacing {
  bool FortySecondBool = false;  // 20 s since the last in-game interstitial
  int StaticAdCounter = 0;
};

}  // namespace modique
