#pragma once
// A volume slider: press or drag anywhere along its track; the knob and the filled part of the
// track follow, and the panel hears each whole step from 0 to 100.

#include <functional>

#include "engine/scene/components.h"

namespace modique {

class VolumeSlider : public eng::PointerHandler {
 public:
  eng::SceneObject* fill = nullptr;  // a horizontally filled image across the track
  eng::SceneObject* knob = nullptr;
  float trackWidth = 560;  // local units, centred on the slider

  int value() const { return value_; }
  // Shows `v` (clamped to 0..100) without telling anyone.
  void Show(int v);
  std::function<void(int)> changed;

  void OnPointerDown(eng::Vec3 world) override { Follow(world); }
  void OnDrag(eng::Vec3 world) override { Follow(world); }

  static void Register();

 private:
  void Follow(eng::Vec3 world);
  int value_ = 100;
};

}  // namespace modique
