/*
 * Enabling the object starts a coroutine that waits `time_` and then destroys it.
 */
#include "dressup/effects/destroySelf.h"

namespace modique {

void destroySelf::OnEnable() { StartCoroutine(Later()); }

eng::Routine destroySelf::Later() {
  co_await eng::Wait(time_);
  object()->Destroy();
}

}  // namespace modique
