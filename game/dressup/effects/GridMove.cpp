/*
 * Puts the object back at local y 256 on each enable, then slides it linearly to -293.1554,
 * keeping its z.
 */
#include "dressup/effects/GridMove.h"

#include "engine/time/tween.h"

namespace modique {

void GridMove::OnEnable() {
  object()->localPosition = {-4.825f, 256, object()->localPosition.z};
  eng::Tweens::LocalMove(object(), {-4.825f, -293.1554f, object()->localPosition.z}, 0.4f)
      .SetEase(eng::Ease::Linear);
}

}  // namespace modique
