#pragma once
// The granted-item panel of the wardrobe locks: shown over play without taking taps, it goes
// by itself after `seconds` of real time (a countdown may grant while a judge's panel is up).

#include "engine/scene/scene.h"

namespace modique {

class LockRewardPanel : public eng::Component {
 public:
  float seconds = 3;

  void OnEnable() override;
  void OnDisable() override;
  static void Register();

 private:
  eng::Routine HideLater();
};

}  // namespace modique
