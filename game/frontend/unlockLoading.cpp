/*
 * Lets a clip halt itself: Adeffect clears the Animator's playing flag, and does nothing without
 * an Animator.
 */
#include "frontend/unlockLoading.h"

#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace modique {

void unlockLoading::Adeffect() {
  if (auto* animator = GetComponent<eng::Animator>()) animator->playing = false;
}

void unlockLoading::Register() {
  eng::Register<unlockLoading>("unlockLoading").Method("Adeffect", &unlockLoading::Adeffect);
}

}  // namespace modique
