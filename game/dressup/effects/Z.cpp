/*
 * Turns its object at a steady `multiple` per second, adding up the angle in `speed`.
 */
#include "dressup/effects/Z.h"

#include "engine/engine.h"

namespace modique {

void Z::Update() {
  speed -= static_cast<float>(engine().time().deltaTime) * multiple;
  object()->localRotation = speed;
}

}  // namespace modique
