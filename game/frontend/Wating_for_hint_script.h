#pragma once
// A hint hand that shows whenever the player has been idle for 2 seconds after a touch.
// While popup_value is non-zero (a panel is up) the hint stays hidden.

#include "engine/scene/scene.h"
#include "engine/scene/session_state.h"

namespace modique {

class Wating_for_hint_script : public eng::Component {
 public:
  eng::SceneObject* hint_hand = nullptr;
  eng::RoutineId waitingCourtine = 0;  // the running idle timer, 0 when none

  static eng::ClassWide<int> popup_value;

  void Awake() override;
  void Update() override;

  static void Register();

 private:
  void StopTimer();
  eng::Routine IdleTimer();
  bool wasHeld_ = false;
};

}  // namespace modique
