#pragma once
// The times-up panel of a competition and the failure panel it leads to.

#include "engine/scene/components.h"

namespace modique {

// Shown when the countdown ends: ten more seconds to buy or watch for extra time, else failure.
class TimesUpPanel : public eng::Component {
 public:
  int second = 10;
  bool mb = true;                   // its end has not been handled yet
  eng::SceneObject* sec = nullptr;  // text
  eng::SceneObject* WantToModifyPanel = nullptr;
  eng::SceneObject* FailedPanel_ = nullptr;

  void OnEnable() override;
  // A hidden panel does not keep counting (extra time was granted).
  void OnDisable() override { StopAll(); }
  void Update() override;
  void TimerStart();  // bound in the screen file
  void StopAll();

 private:
  bool Ended() const;
  void Fail();
  eng::Routine Countdown();
};

// The match lost: hides the times-up panel's question and timer parts.
class FailedPanel : public eng::Component {
 public:
  eng::SceneObject* WantToExitPanel = nullptr;
  eng::SceneObject* TimerPanel = nullptr;
  void OnEnable() override;
};

}  // namespace modique
