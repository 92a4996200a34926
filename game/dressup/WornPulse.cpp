/*
 * Plays a short pulse tween on a tile and counts it. On() reuses the component already on the
 * tile, so the count grows across taps.
 */
#include "dressup/WornPulse.h"

#include "engine/scene/registry.h"

namespace modique {

void WornPulse::Pulse() {
  if (!object()) return;
  ++pulses;
  tween_ = eng::Tweens::Pulse(object(), kPeak, kTime).SetRealtime();
  // Set here as well, so a reader need not wait for the next Update.
  pulsing = tween_.IsAlive();
}

void WornPulse::On(eng::SceneObject* tile) {
  if (!tile) return;
  auto* p = tile->GetComponent<WornPulse>();
  if (!p) p = tile->AddComponent<WornPulse>();
  p->Pulse();
}

void WornPulse::Register() {
  eng::Register<WornPulse>("WornPulse")
      .Field("pulses", &WornPulse::pulses)
      .Field("pulsing", &WornPulse::pulsing)
      .Method("Pulse", &WornPulse::Pulse);
}

}  // namespace modique
