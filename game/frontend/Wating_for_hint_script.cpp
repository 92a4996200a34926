/*
 * Watches the pointer each frame and runs at most one idle timer at a time. A release starts the
 * timer, a press cancels it and hides the hand, and a non-zero popup_value, shared by the whole
 * class, does both on every frame.
 */
#include "frontend/Wating_for_hint_script.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"

namespace modique {

eng::ClassWide<int> Wating_for_hint_script::popup_value{0};

void Wating_for_hint_script::Awake() { popup_value = 0; }

void Wating_for_hint_script::StopTimer() {
  if (waitingCourtine) StopCoroutine(waitingCourtine);
  waitingCourtine = 0;
}

eng::Routine Wating_for_hint_script::IdleTimer() {
  co_await eng::Wait(2);
  if (hint_hand) hint_hand->SetActive(true);
  // The routine is ending, so its id is cleared and StopTimer has nothing stale to stop.
  waitingCourtine = 0;
}

void Wating_for_hint_script::Update() {
  bool held = engine().input().pointerHeld;
  // Compares with the last frame, so holding the pointer down counts as one press and letting go
  // as one release.
  bool pressed = held && !wasHeld_, released = !held && wasHeld_;
  wasHeld_ = held;
  if (popup_value != 0) {
    if (hint_hand) hint_hand->SetActive(false);
    StopTimer();
    return;
  }
  if (released) {
    StopTimer();
    waitingCourtine = StartCoroutine(IdleTimer());
  } else if (pressed) {
    if (hint_hand) hint_hand->SetActive(false);
    StopTimer();
  }
}

void Wating_for_hint_script::Register() {
  eng::Register<Wating_for_hint_script>("Wating_for_hint_script")
      .Field("hint_hand", &Wating_for_hint_script::hint_hand)
      .Method("StopTimer", &Wating_for_hint_script::StopTimer);
  eng::Registry::Get().AddStatic("Wating_for_hint_script", "popup_value", [] {
    return eng::FieldValue(Wating_for_hint_script::popup_value);
  });
}

}  // namespace modique
