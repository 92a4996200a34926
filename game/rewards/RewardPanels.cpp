/*
 * Small panel behaviours driven by showing, hiding and per-frame polling. The pausing panel writes
 * the engine-wide time scale, which is shared by whatever else runs on game time.
 */
#include "rewards/RewardPanels.h"

#include "engine/engine.h"
#include "engine/time/tween.h"

namespace modique {

namespace {
// Both users stop their coroutines in OnDisable, so a panel closed early leaves no old timer to
// cut its next showing short.
eng::Routine HideAfter(eng::SceneObject* o, double seconds) {
  co_await eng::Wait(seconds);
  o->SetActive(false);
}
}  // namespace

void PanelReward::OnEnable() { StartCoroutine(HideAfter(object(), 1.5)); }

void hidepanle::OnEnable() { StartCoroutine(HideAfter(object(), time)); }

void PanelOnAchiv::OnEnable() {
  if (!content) return;
  content->localPosition = {299.4f, 915, 0};
  eng::Tweens::LocalMove(content, {299.4f, 15.90007f, 0}, 1).SetEase(eng::Ease::Linear);
}

void SliderGiftsChange::Start() {
  if (!slider) slider = object();
  if (auto* s = slider->GetComponent<eng::Slider>()) {
    // Records the starting value without applying it; the lock image changes once the slider first
    // moves.
    last_ = s->value;
    seen_ = true;
  }
}

void SliderGiftsChange::Update() {
  auto* s = slider ? slider->GetComponent<eng::Slider>() : nullptr;
  if (!s || !seen_ || s->value == last_) return;
  last_ = s->value;
  Apply(s->value);
}

void SliderGiftsChange::Apply(float value) {
  // The threshold itself unlocks: with 50, a value of 49.5 shows the lock and 50 hides it.
  if (lockImage) lockImage->SetActive(value < static_cast<float>(tresholdValue));
}

void popupopen::OnEnable() {
  // The panel with this name leaves time running when shown, though OnDisable still sets the scale
  // to 1.
  if (object()->name != "UnlcokpanelDressItems") engine().time().timeScale = 0;
}

void popupopen::OnDisable() { engine().time().timeScale = 1; }

void popupopen::TimeStop() { engine().time().timeScale = 0; }

void popupopen::DisablePop() { engine().time().timeScale = 1; }

}  // namespace modique
