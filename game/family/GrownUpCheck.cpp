/*
 * Holds back one action until a button has been held long enough. Ask stores the action and shows
 * the panel, HoldToConfirm on the button forwards finger down and up, and Update adds up the time
 * held and runs the action once the limit is reached. Cancel drops it. Callers share one instance,
 * found through the static slot.
 */
#include "family/GrownUpCheck.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

eng::InstanceSlot<GrownUpCheck> GrownUpCheck::instance;

void GrownUpCheck::Awake() {
  if (!instance) instance = this;
}

bool GrownUpCheck::Ask(std::string what, std::function<void()> leave) {
  GrownUpCheck* c = instance.get();
  if (!c || !c->object()) {
    eng::LogLine("Family-safe mode: no grown-up check to ask with; ", what, " not opened");
    return false;
  }
  // Asking again while the check is up replaces the waiting action; the earlier one is dropped
  // without running.
  c->what_ = std::move(what);
  c->leave_ = std::move(leave);
  c->held = 0;
  c->holding_ = false;
  c->asking = true;
  c->ShowFill();
  c->object()->SetActive(true);
  eng::LogLine("Family-safe mode: grown-up check before ", c->what_);
  return true;
}

void GrownUpCheck::HoldStarted() {
  if (!asking) return;
  holding_ = true;
  held = 0;
}

void GrownUpCheck::HoldEnded() {
  holding_ = false;
  if (!asking) return;
  held = 0;  // let go early: start again
  ShowFill();
}

// Real time: the check works while the game stands still.
void GrownUpCheck::Update() {
  if (!asking || !holding_) return;
  held += static_cast<float>(engine().time().unscaledDeltaTime);
  ShowFill();
  if (held < holdSeconds) return;
  // Taken out before Close, which clears leave_. Running it last lets the action call Ask again
  // without Close wiping the new request.
  auto leave = std::move(leave_);
  eng::LogLine("Family-safe mode: grown-up check passed for ", what_);
  Close();
  if (leave) leave();
}

// With holdSeconds 2 and held 0.5 the image fills to 0.25; a holdSeconds of 0 or less shows it
// full and avoids the division.
void GrownUpCheck::ShowFill() {
  if (Fill)
    if (auto* img = Fill->GetComponent<eng::Image>())
      img->fillAmount = holdSeconds > 0 ? std::clamp(held / holdSeconds, 0.f, 1.f) : 1.f;
}

void GrownUpCheck::Cancel() {
  if (!asking) return;
  eng::LogLine("Family-safe mode: grown-up check closed; ", what_, " not opened");
  Close();
}

void GrownUpCheck::Close() {
  asking = false;
  holding_ = false;
  held = 0;
  leave_ = nullptr;
  ShowFill();
  object()->SetActive(false);
}

GrownUpCheck* HoldToConfirm::Check() const {
  // The button may sit at any depth below the check, so the search climbs from its own object
  // through the parents.
  for (eng::SceneObject* o = object(); o; o = o->parent())
    if (auto* c = o->GetComponent<GrownUpCheck>()) return c;
  return nullptr;
}

void HoldToConfirm::OnPointerDown(eng::Vec3) {
  if (GrownUpCheck* c = Check()) c->HoldStarted();
}

void HoldToConfirm::OnPointerUp(eng::Vec3) {
  if (GrownUpCheck* c = Check()) c->HoldEnded();
}

void GrownUpCheck::Register() {
  eng::Register<GrownUpCheck>("GrownUpCheck")
      .Field("Fill", &GrownUpCheck::Fill)
      .Field("holdSeconds", &GrownUpCheck::holdSeconds)
      .Field("held", &GrownUpCheck::held)
      .Field("asking", &GrownUpCheck::asking)
      .Method("Cancel", &GrownUpCheck::Cancel);
  eng::Register<HoldToConfirm>("HoldToConfirm");
}

}  // namespace modique
