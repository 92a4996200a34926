/*
 * Passes the call on to DescriptionCross of the live DressUp, or does nothing without one.
 */
#include "dressup/effects/startanim.h"

#include "dressup/DressUp.h"

namespace modique {

void startanim::CallDescriptionPanelCross() {
  if (DressUp::instance) DressUp::instance->DescriptionCross();
}

}  // namespace modique
