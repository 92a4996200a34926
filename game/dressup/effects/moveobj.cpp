/*
 * Tweens its object endlessly between its position at Start and a point 0.01 away in x and y.
 */
#include "dressup/effects/moveobj.h"

#include "engine/time/tween.h"

namespace modique {

void moveobj::Start() {
  eng::Vec3 p = object()->Position();
  eng::Tweens::Move(object(), {p.x + 0.01f, p.y + 0.01f, p.z}, 0.5f)
      .SetEase(eng::Ease::InBack)
      .SetLoops(-1, eng::LoopType::PingPong);
}

}  // namespace modique
