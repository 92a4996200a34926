/*
 * Clears `playing` on its own object's Animator, and does nothing if there is none.
 */
#include "dressup/effects/stopanim.h"

#include "engine/scene/components.h"

namespace modique {

void stopanim::StopAnim() {
  if (auto* a = GetComponent<eng::Animator>()) a->playing = false;
}

}  // namespace modique
