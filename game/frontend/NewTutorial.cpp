/*
 * Guides the player with a hand that glides from target to target. Awake starts step 0 unless the
 * tutorial is already complete; each step waits a second, moves the hand and shows a prompt, and
 * Tuclick hides that prompt and starts the next step. The gesture methods place, hide or refill
 * the same hand outside this chain.
 */
#include "frontend/NewTutorial.h"

#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"

namespace modique {

eng::InstanceSlot<NewTutorial> NewTutorial::Instance;

namespace {
void Show(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
// A ring empties at once, then fills over `seconds`.
void Refill(eng::Image* ring, float seconds) {
  if (!ring) return;
  eng::Tweens::Fill(ring, 0.f, 0.1f).OnComplete([ring, seconds] {
    eng::Tweens::Fill(ring, 1.f, seconds);
  });
}
}  // namespace

void NewTutorial::Awake() {
  // The first instance keeps the slot; a later one does not replace it while it is filled.
  if (!Instance) Instance = this;
  eng::SettingsStore& st = engine().store();
  if (st.ReadInt(keys::TutorialCompleted) == 1) return;
  // Marked complete at once: an interrupted tutorial is never offered again.
  st.WriteInt(keys::TutorialCompleted, 1);
  // Step tests this flag before it moves the hand, and the hub's Awake sets it back to 0.
  st.WriteInt(keys::TutorialStarted, 1);
  StartCoroutine(Step(0));
}

void NewTutorial::Update() {
  // While follow_ is set, this overwrites any other placement of the hand, so each method that
  // moves it clears follow_ first.
  if (follow_) object()->SetPosition(follow_->Position());
}

// Null past either end, which is how the chain stops: with 4 targets, the step after 3 finds none.
eng::SceneObject* NewTutorial::Target(int index) const {
  if (index < 0 || index >= static_cast<int>(PositionofTargetsInGamePlay.size())) return nullptr;
  return PositionofTargetsInGamePlay[index];
}

eng::Image* NewTutorial::Ring(int child) const {
  eng::SceneObject* c = object()->Child(child);
  return c ? c->GetComponent<eng::Image>() : nullptr;
}

void NewTutorial::ShowHand(bool on) {
  if (auto* img = GetComponent<eng::Image>()) img->enabled = on;
}

eng::Routine NewTutorial::Step(int a) {
  ShowHand(true);
  int n = object()->ChildCount();
  if (n >= 2) {
    Show(object()->Child(n - 1), false);
    Show(object()->Child(n - 2), false);
  }
  co_await eng::Wait(1);
  // Tested after the wait, so a tutorial ended during that second does not go on.
  if (engine().store().ReadInt(keys::TutorialStarted) == 1) CallForTuttorial(a);
}

void NewTutorial::CallForTuttorial(int index) {
  eng::Image* ring = Ring(1);
  if (ring && ring->fillAmount == 1.f) ring->fillAmount = 0;
  eng::SceneObject* target = Target(index);
  if (!target) {
    eng::LogLine("NewTutorial: no target for step ", index);
    return;
  }
  eng::SceneObject* hand = object();
  follow_ = nullptr;
  // follow_ is set only on arrival; set earlier, Update would snap the hand to the target and
  // spoil the 0.3 s glide.
  eng::Tweens::Move(hand, target->Position(), 0.3f).OnComplete([this, hand, index, target] {
    follow_ = target;
    int n = hand->ChildCount();
    // Steps 2 and 3 point with the last child, the others with the one before it.
    bool last = index == 2 || index == 3;
    // With 6 children, step 2 shows child 5 and hides child 4, and step 1 does the opposite. The
    // step's own prompt is shown afterwards, so it stays visible even if it is one of these two.
    if (n >= 2) {
      Show(hand->Child(n - 1), last);
      Show(hand->Child(n - 2), !last);
    }
    Show(hand->Child(index), true);
  });
  Refill(ring, 1.f);
}

void NewTutorial::Tuclick(int a) {
  follow_ = nullptr;
  Show(object()->Child(a), false);
  StartCoroutine(Step(a + 1));
}

void NewTutorial::CallForTutorialGamePlay(int index) {
  eng::Image* ring = Ring(0);
  if (ring && ring->fillAmount == 1.f) ring->fillAmount = 0;
  ShowHand(true);
  follow_ = nullptr;
  // Copies the local position, unlike the tutorial steps, so hand and targets are expected to
  // share one parent space.
  if (eng::SceneObject* target = Target(index)) object()->localPosition = target->localPosition;
  Refill(ring, 1.f);
}

void NewTutorial::HandMoveOutFromtheScreenBounds() {
  eng::Image* ring = Ring(0);
  if (ring && ring->fillAmount == 1.f) ring->fillAmount = 0;
  // This turns off only the hand's own picture; its children move away with it when the position
  // changes below.
  ShowHand(false);
  follow_ = nullptr;
  object()->localPosition = {-624, -134, 0};
}

void NewTutorial::filltheimage() {
  eng::Image* ring = Ring(0);
  if (!ring) return;
  eng::Tweens::Kill(ring->object());
  Refill(ring, 1.5f);
  StartCoroutine(FillAgainLater(ring));
}

eng::Routine NewTutorial::FillAgainLater(eng::Image* ring) {
  co_await eng::WaitRealtime(0.1);
  eng::Tweens::Fill(ring, 1.f, 1.5f);
}

void NewTutorial::Register() {
  eng::Register<NewTutorial>("NewTutorial")
      .Field("PositionofTargetsInGamePlay", &NewTutorial::PositionofTargetsInGamePlay)
      .Method("Tuclick", &NewTutorial::Tuclick)
      .Method("CallForTuttorial", &NewTutorial::CallForTuttorial)
      .Method("CallForTutorialGamePlay", &NewTutorial::CallForTutorialGamePlay)
      .Method("HandMoveOutFromtheScreenBounds", &NewTutorial::HandMoveOutFromtheScreenBounds)
      .Method("filltheimage", &NewTutorial::filltheimage);
  eng::Registry::Get().AddStatic("NewTutorial", "Instance", [] {
    return eng::FieldValue(NewTutorial::Instance ? NewTutorial::Instance->object() : nullptr);
  });
}

}  // namespace modique
