#pragma once
// The answer to a tap on the item the model already wears: its tile swells and settles back.
// The component comes onto a tile with its first pulse, and scripts read its count there.

#include "engine/scene/components.h"
#include "engine/time/tween.h"

namespace modique {

class WornPulse : public eng::Component {
 public:
  static constexpr float kPeak = 1.12f;
  static constexpr float kTime = 0.25f;

  int pulses = 0;
  bool pulsing = false;

  void Update() override { pulsing = tween_.IsAlive(); }
  void Pulse();

  // Pulses `tile`, adding the component the first time.
  static void On(eng::SceneObject* tile);
  static void Register();

 private:
  eng::Tween tween_;
};

}  // namespace modique
