/*
 * Turns a pointer position into a whole percentage and places the fill and knob from it. Pointer
 * input and direct calls share Show, but Follow alone reports a change.
 */
#include "settings/VolumeSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/registry.h"

namespace modique {

void VolumeSlider::Show(int v) {
  value_ = std::clamp(v, 0, 100);
  const float k = static_cast<float>(value_) / 100.f;
  if (auto* img = fill ? fill->GetComponent<eng::Image>() : nullptr) img->fillAmount = k;
  if (knob) knob->localPosition.x = (k - 0.5f) * trackWidth;
}

void VolumeSlider::Follow(eng::Vec3 world) {
  if (trackWidth <= 0) return;
  const eng::Vec3 local = object()->WorldToLocal(world);
  // On a 560-wide track, local x 140 gives (0.25 + 0.5) * 100 = 75; Show clamps positions past the
  // ends.
  const int v = static_cast<int>(std::lround((local.x / trackWidth + 0.5f) * 100.f));
  const int before = value_;
  Show(v);
  if (value_ != before && changed) changed(value_);
}

void VolumeSlider::Register() {
  eng::Register<VolumeSlider>("VolumeSlider")
      .Field("fill", &VolumeSlider::fill)
      .Field("knob", &VolumeSlider::knob)
      .Field("trackWidth", &VolumeSlider::trackWidth);
}

}  // namespace modique
