/*
 * Tweens its object endlessly between its starting scale and 0.1 more in x and y.
 */
#include "dressup/effects/ScaleObject.h"

#include "engine/time/tween.h"

namespace modique {

void ScaleObject::Start() {
  eng::Vec3 s = object()->localScale;
  eng::Tweens::Scale(object(), {s.x + 0.1f, s.y + 0.1f, s.z}, 0.5f)
      .SetEase(eng::Ease::InBack)
      .SetLoops(-1, eng::LoopType::PingPong);
}

}  // namespace modique
