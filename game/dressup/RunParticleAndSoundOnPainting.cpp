/*
 * Starts DressUp's particles when an object tagged "LipsticTool" enters this trigger and stops
 * them when it leaves; without a DressUp instance nothing happens.
 */
#include "dressup/RunParticleAndSoundOnPainting.h"

#include "dressup/DressUp.h"

namespace modique {

void RunParticleAndSoundOnPainting::OnTriggerEnter(eng::SceneObject* other) {
  if (other && other->tag == "LipsticTool" && DressUp::instance)
    DressUp::instance->PlayParticles(other);
}

void RunParticleAndSoundOnPainting::OnTriggerExit(eng::SceneObject* other) {
  if (other && other->tag == "LipsticTool" && DressUp::instance) DressUp::instance->StopParticles();
}

}  // namespace modique
