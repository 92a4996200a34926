/*
 * Passes each clip event on to its DressUp method, and drops the event when no instance is live,
 * so a late one does nothing.
 */
#include "dressup/DressAnimations.h"

#include "dressup/DressUp.h"

namespace modique {

void DressAnimations::DressAnimComplete() {
  if (DressUp::instance) DressUp::instance->DresPartActive();
}
void DressAnimations::Dress13Active() {
  if (DressUp::instance) DressUp::instance->Dress13ActiveSync();
}
void DressAnimations::MexiAnimComplete() {
  if (DressUp::instance) DressUp::instance->MexiPartActive();
}
void DressAnimations::Mexi6Active() {
  if (DressUp::instance) DressUp::instance->Mexi6ActiveSync();
}

}  // namespace modique
