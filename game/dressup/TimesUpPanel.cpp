/*
 * Runs a ten-second last chance. Enabling resets the count, TimerStart launches the countdown, and
 * both the countdown and Update call Fail once Ended() holds.
 */
#include "dressup/TimesUpPanel.h"

#include "core/GameManager.h"
#include "dressup/DressUp.h"
#include "engine/engine.h"

namespace modique {

void TimesUpPanel::OnEnable() {
  second = 10;
  if (DressUp::instance) DressUp::instance->competition.TimesUpPanelShow = true;
  if (auto* a = GetComponent<eng::Animator>()) a->Play("TimesUpShow");
}

// Reaching zero is not enough: while SubmitIsTrue is set the panel stays up, and Update keeps
// testing after the countdown has returned.
bool TimesUpPanel::Ended() const {
  return second <= 0 && mb && !GameManager::Instance().SubmitIsTrue;
}

void TimesUpPanel::Fail() {
  // Clearing mb turns Ended() false, so Update and the countdown cannot both handle the same end.
  mb = false;
  second = 0;
  if (sec)
    if (auto* t = sec->GetComponent<eng::Text>()) t->text = TwoDigits(0);
  SetShown(WantToModifyPanel, false);
  SetShown(FailedPanel_, true);
  StopAll();
  SetShown(object(), false);
}

eng::Routine TimesUpPanel::Countdown() {
  for (;;) {
    co_await eng::Wait(1);
    if (second > 0) {
      --second;
      if (sec)
        if (auto* t = sec->GetComponent<eng::Text>()) t->text = TwoDigits(second);
      continue;
    }
    if (Ended()) Fail();
    co_return;
  }
}

void TimesUpPanel::TimerStart() {
  // Without this, a second call would leave two countdowns running and take two off the count each
  // second.
  StopAll();
  StartCoroutine(Countdown());
}

void TimesUpPanel::StopAll() { StopAllCoroutines(); }

void TimesUpPanel::Update() {
  if (sec)
    if (auto* t = sec->GetComponent<eng::Text>()) t->text = TwoDigits(second);
  if (Ended()) Fail();
}

void FailedPanel::OnEnable() {
  SetShown(WantToExitPanel, false);
  SetShown(TimerPanel, false);
}

}  // namespace modique
