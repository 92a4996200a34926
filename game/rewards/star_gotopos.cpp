/*
 * Fills a row of star slots, one per press. An ordinary press or a press on the bonus star sends a
 * clone flying to the slot, and delayed steps then reveal the slot star, stop the particles and
 * free the buttons. The bonus path also parks the star off screen and restarts its loop later.
 * Progress sits in a static counter shared by the instances.
 */
#include "rewards/star_gotopos.h"

#include "engine/engine.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "rewards/RewardsCommon.h"
#include "rewards/flying_star.h"

namespace modique {

// Index of the last filled slot, with -1 for none.
int star_gotopos::counter = -1;

namespace {

constexpr float kHiddenX = -1624;  // off the left edge: the bonus star waits there

void SetParticles(eng::SceneObject* o, bool on) {
  if (!o) return;
  std::vector<eng::Particles*> ps;
  o->GetComponentsInChildren<eng::Particles>(&ps);
  for (auto* p : ps) on ? p->Play() : p->Stop();
}

eng::SceneObject* FirstTagged(eng::Scene* s, const std::string& tag) {
  std::vector<eng::SceneObject*> found;
  if (s) s->FindByTag(tag, &found);
  return found.empty() ? nullptr : found.front();
}

void JumpOffScreen(eng::SceneObject* o) {
  if (!o) return;
  eng::Tweens::LocalMove(o, {kHiddenX, o->localPosition.y, o->localPosition.z}, 0.01f);
}

}  // namespace

void star_gotopos::Start() {
  if (pos) pos->SetPosition(object()->Position());
  Refresh();
}

void star_gotopos::Update() { Refresh(); }

void star_gotopos::Refresh() {
  // Gathered afresh each frame, so newly tagged stars are picked up. `star` holds the tagged
  // buttons, whereas `stars` holds the slots indexed by the counter.
  star.clear();
  if (scene()) scene()->FindByTag("stars", &star);
  unlockall_panel = FirstTagged(scene(), "unlockall");
}

void star_gotopos::SetStarButtons(bool on) {
  for (auto* s : star) rewards::SetButtonInteractable(s, on);
}

eng::Routine star_gotopos::After(double seconds, void (star_gotopos::*step)()) {
  co_await eng::Wait(seconds);
  (this->*step)();
}

void star_gotopos::LaunchCopy() {
  // Scaled to nothing instead of deactivated, so the delayed steps started on this component can
  // still run.
  object()->localScale = {0, 0, 0};
  if (!flyingCopy) return;
  tempObject = flyingCopy->Clone(flyingCopy->parent());
  tempObject->SetPosition(pos ? pos->Position() : object()->Position());
  tempObject->localScale = {1.4f, 1.4f, 1.4f};
  tempObject->SetActive(true);
  if (posx) eng::Tweens::Move(tempObject, posx->Position(), 0.5f);
  SetParticles(tempObject, true);
  launched_ = tempObject;
  // The copy has done its work once it sits in the slot.
  eng::SceneObject* copy = tempObject;
  // The empty value tween serves as a 1 s timer, ending half a second after the flight. It
  // captures the local pointer because a later launch overwrites `tempObject`.
  eng::Tweens::Value(copy, 0, 1, 1.0f, [](float) {}).OnComplete([copy] { copy->Destroy(); });
}

void star_gotopos::star_press() {
  SetStarButtons(false);
  rewards::PlaySoundOf(engine(), "star_press");
  rewards::SetButtonInteractable(object(), false);
  LaunchCopy();
  // Timed to the 0.5 s flight, so the slot star appears as the copy lands. The particles stop at
  // 0.6 s, before the copy is destroyed at 1 s.
  StartCoroutine(After(0.5, &star_gotopos::stop_p));
  StartCoroutine(After(0.6, &star_gotopos::stop));
  StartCoroutine(After(0.5, &star_gotopos::enable));
}

void star_gotopos::flyingstar_press() {
  eng::LogLine("come in");
  rewards::PlaySoundOf(engine(), "star_press");
  // The path tween must end before the jump, or it would keep moving the same object.
  if (auto* f = GetComponent<flying_star>()) f->stop();
  JumpOffScreen(object());
  LaunchCopy();
  if (unlockall_panel) unlockall_panel->localScale = {1.1f, 1.1f, 1.1f};
  // Tells stop_p, which both kinds of press share, to run the bonus star's reset.
  chk = true;
  StartCoroutine(After(0.5, &star_gotopos::stop_p));
  StartCoroutine(After(0.5, &star_gotopos::stop));
}

void star_gotopos::stop_p() {
  counter += 1;
  if (counter >= 0 && counter < static_cast<int>(stars.size()) && stars[counter])
    stars[counter]->localScale = {1, 1, 1};
  if (chk) {
    chk = false;
    if (auto* f = GetComponent<flying_star>()) f->enabled = true;
    if (eng::SceneObject* bonus = FirstTagged(scene(), "flying_star")) {
      JumpOffScreen(bonus);
      // Undoes the zero scale set by LaunchCopy while the star waits off screen.
      bonus->localScale = {1.4f, 1.4f, 1.4f};
    }
    // With the 0.5 s before this step and the loop's own 9 s wait, the next crossing begins about
    // 13.5 s after the press.
    StartCoroutine(After(4, &star_gotopos::w8fornewstar));
  }
  // Counting from -1, the sixth star brings the counter to 5: the row is complete and counting
  // starts over.
  if (counter == 5) {
    SetStarButtons(false);
    counter = -1;
    std::vector<eng::SceneObject*> bar;
    engine().FindByName("star_bar", &bar);
    for (auto* b : bar) rewards::SetButtonInteractable(b, false);
    rewards::PlaySoundOf(engine(), "star_submit");
    if (stars.size() > 5 && stars[5]) stars[5]->localScale = {1, 1, 1};
  }
}

void star_gotopos::stop() { SetParticles(launched_, false); }

void star_gotopos::enable() { SetStarButtons(true); }

void star_gotopos::w8fornewstar() {
  if (eng::SceneObject* bonus = FirstTagged(scene(), "flying_star"))
    if (auto* f = bonus->GetComponent<flying_star>()) f->Restart();
}

void star_gotopos::counterzero() { counter = -1; }

}  // namespace modique
