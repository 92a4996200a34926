/*
 * Drags an object by the offset taken at pointer down, so it does not jump to the finger. Unless
 * IsTriger is set, release tweens it to a point six units along x from the position stored on
 * Awake and each enable.
 */
#include "dressup/QuendiDrag.h"

#include "engine/engine.h"
#include "engine/time/tween.h"

namespace modique {

void QuendiDrag::Awake() { home_ = object()->Position(); }
void QuendiDrag::OnEnable() { home_ = object()->Position(); }

void QuendiDrag::OnPointerDown(eng::Vec3 world) { offset_ = object()->Position() - world; }

void QuendiDrag::OnDrag(eng::Vec3 world) {
  eng::Vec3 to = world + offset_;
  to.z = object()->Position().z;
  object()->SetPosition(to);
}

void QuendiDrag::OnPointerUp(eng::Vec3) {
  engine().input().cursorVisible = true;
  if (IsTriger) return;
  eng::Tweens::Move(object(), {home_.x + 6, home_.y, object()->Position().z}, 1.f)
      .SetEase(eng::Ease::OutBounce);
}

}  // namespace modique
