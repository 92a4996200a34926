#pragma once
// A locked tile's answer to a tap, besides whatever its lock does: the tile (the overlay's
// parent) shakes and the overlay's badge, its price or video badge, pulses. A tap that opened
// the lock is answered by the lock itself, so this one stays still.

#include <string>

#include "engine/scene/components.h"
#include "engine/time/tween.h"

namespace modique {

class LockFeedback : public eng::Component {
 public:
  std::string badge;  // name of the overlay's child that pulses
  float shakeTime = 0.3f;
  float shakeAmplitude = 16;  // local units
  float pulseTime = 0.3f;
  float pulsePeak = 1.3f;
  // For scripts: taps answered, and whether the tile is shaking now.
  int answers = 0;
  bool shaking = false;

  void Awake() override;
  void Update() override;
  void Answer();
  void CheckContent(std::vector<std::string>* faults) const override;

  static void Register();

 private:
  eng::Tween shake_;
};

}  // namespace modique
