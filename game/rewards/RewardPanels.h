#pragma once
// Small panels around the rewards: self-hiding, sliding in, gated by a slider, pausing.

#include "engine/scene/components.h"

namespace modique {

// Hides itself 1.5 s after each showing.
class PanelReward : public eng::Component {
 public:
  void OnEnable() override;
  void OnDisable() override { StopAllCoroutines(); }
};

// Hides itself `time` seconds after each showing.
class hidepanle : public eng::Component {
 public:
  float time = 1;
  void OnEnable() override;
  void OnDisable() override { StopAllCoroutines(); }
};

// Slides its content down from above the screen each time it is shown.
class PanelOnAchiv : public eng::Component {
 public:
  eng::SceneObject* content = nullptr;
  void OnEnable() override;
};

// Shows its lock image while the slider is below the threshold, from its first showing on.
class SliderGiftsChange : public eng::Component {
 public:
  eng::SceneObject* slider = nullptr;  // the object with the Slider (default: this one)
  eng::SceneObject* lockImage = nullptr;
  int tresholdValue = 0;
  void Start() override;
  void Update() override;

 private:
  void Apply(float value);
  float last_ = 0;
  bool seen_ = false;
};

// A pausing panel: game time stops while it is shown.
class popupopen : public eng::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void TimeStop();
  void DisablePop();
};

class popupfree : public eng::Component {};

}  // namespace modique
