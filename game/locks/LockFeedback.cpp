#include "locks/LockFeedback.h"

#include "engine/scene/registry.h"

namespace modique {

namespace {

// One plain function, not a closure: a copied button carries the same listener, and the copy's
// own feedback finds it there instead of adding a second one.
void AnswerSelected() {
  if (eng::SceneObject* o = eng::Button::Selected())
    if (auto* f = o->GetComponent<LockFeedback>()) f->Answer();
}

bool HasListener(const eng::Button& b) {
  for (const auto& fn : b.listeners)
    if (auto* p = fn.target<void (*)()>(); p && *p == &AnswerSelected) return true;
  return false;
}

}  // namespace

void LockFeedback::Awake() {
  if (auto* b = GetComponent<eng::Button>(); b && !HasListener(*b))
    b->listeners.push_back(&AnswerSelected);
}

void LockFeedback::Update() { shaking = shake_.IsAlive(); }

void LockFeedback::Answer() {
  eng::SceneObject* overlay = object();
  if (!overlay || !overlay->IsShown() || overlay->destroyPending()) return;
  ++answers;
  // Real time: a lock's panel may pause the game, and the tile must not freeze off its place.
  if (eng::SceneObject* tile = overlay->parent()) {
    shake_ = eng::Tweens::Shake(tile, shakeAmplitude, shakeTime).SetRealtime();
    shaking = shake_.IsAlive();
  }
  if (eng::SceneObject* b = badge.empty() ? nullptr : overlay->FindChild(badge))
    eng::Tweens::Pulse(b, pulsePeak, pulseTime).SetRealtime();
}

void LockFeedback::CheckContent(std::vector<std::string>* faults) const {
  if (!object()) return;
  if (!GetComponent<eng::Button>())
    faults->push_back(object()->Path() + ": LockFeedback needs a Button on its object");
  if (!badge.empty() && !object()->FindChild(badge))
    faults->push_back(object()->Path() + ": LockFeedback badge \"" + badge +
                      "\" is not a child of the overlay");
}

void LockFeedback::Register() {
  eng::Register<LockFeedback>("LockFeedback")
      .Field("badge", &LockFeedback::badge)
      .Field("shakeTime", &LockFeedback::shakeTime)
      .Field("shakeAmplitude", &LockFeedback::shakeAmplitude)
      .Field("pulseTime", &LockFeedback::pulseTime)
      .Field("pulsePeak", &LockFeedback::pulsePeak)
      .Field("answers", &LockFeedback::answers)
      .Field("shaking", &LockFeedback::shaking)
      .Method("Answer", &LockFeedback::Answer);
}

}  // namespace modique
