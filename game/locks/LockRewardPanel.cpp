/*
 * Hides its object a set time after it is shown; each enable drops the old countdown and starts a
 * new one, so the panel gets its full time.
 */
#include "locks/LockRewardPanel.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"

namespace modique {

void LockRewardPanel::OnEnable() {
  StopAllCoroutines();
  StartCoroutine(HideLater());
}

void LockRewardPanel::OnDisable() { StopAllCoroutines(); }

eng::Routine LockRewardPanel::HideLater() {
  co_await eng::WaitRealtime(seconds);
  object()->SetActive(false);
}

void LockRewardPanel::Register() {
  eng::Register<LockRewardPanel>("LockRewardPanel").Field("seconds", &LockRewardPanel::seconds);
}

}  // namespace modique
