#pragma once
// On the face area: a make-up tool touching it switches the painting sounds on, leaving
// switches them off (DressUp.PlayParticles / StopParticles).

#include "engine/scene/components.h"

namespace modique {

class RunParticleAndSoundOnPainting : public eng::TriggerHandler {
 public:
  void OnTriggerEnter(eng::SceneObject* other) override;
  void OnTriggerExit(eng::SceneObject* other) override;
};

}  // namespace modique
