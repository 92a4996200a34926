/*
 * Plays the gift track of a screen, opens its rewards and runs its tap pop-ups. Enabling the
 * object starts FillTrack, which shows the dots already recorded, animates the new ones and calls
 * OpenReward when the count is exactly 3, 6 or 9. Closing a congratulation writes the flags that
 * ShadeSetUnlocked later reads. The pop-ups are separate: OpenPopup grows one and locks the
 * buttons, and Update closes it on a new touch once isDone is set. Progress lives in the settings
 * store, so it outlasts the component.
 */
#include "frontend/GetLevelGif.h"

#include <algorithm>

#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"

namespace modique {

namespace {

struct RewardKeys {
  const char* congrates;
  const char* flag;
  const char* permanent;
};
// Indexed by reward from 0, in the same order as the per-reward object lists and the Cross
// methods.
constexpr RewardKeys kRewards[3] = {
    {keys::congrates1, keys::RainbowColorPurchased, keys::RainbowPurchasedPermanent},
    {keys::congrates2, keys::UnicornColorPurchased, keys::UnicornPurchasedPermanent},
    {keys::congrates3, keys::MetalicColorPurchased, keys::MtalickPurchasedPermanent},
};

void Show(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Interactable(eng::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* b = o->GetComponent<eng::Button>()) b->interactable = on;
}

void Animate(eng::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* a = o->GetComponent<eng::Animator>()) {
    a->playing = on;
    // Stopping just freezes the animator; starting goes on to play the default clip, or to restart
    // when none is named.
    if (!on) return;
    if (a->defaultClip.empty())
      a->Restart();
    else
      a->Play(a->defaultClip);
  }
}

}  // namespace

void AddGiftTrackDot(eng::SettingsStore& store) {
  int dots = store.ReadInt(keys::FillDotForGift);
  // A negative count is repaired to 1, and a count of 9 or more is left alone.
  if (dots < GetLevelGif::kMaxDots) store.WriteInt(keys::FillDotForGift, dots < 0 ? 1 : dots + 1);
}

// Takes the reward from 0 to 2; other numbers count as locked and don't reach the table.
bool ShadeSetUnlocked(eng::SettingsStore& store, int reward) {
  if (reward < 0 || reward > 2) return false;
  return store.ReadInt(kRewards[reward].flag) == 1 &&
         store.ReadInt(kRewards[reward].permanent) == 1;
}

// Gives null for an index outside the list, so lists shorter than three rewards are harmless to
// callers that accept null.
eng::SceneObject* GetLevelGif::At(const std::vector<eng::SceneObject*>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
}

void GetLevelGif::OnEnable() {
  isDone = false;
  // Takes over the current pointer state, so a press still held from before isn't read as a new
  // touch.
  wasHeld_ = engine().input().pointerHeld;
  StartCoroutine(FillTrack());
}

void GetLevelGif::OnDisable() {
  StopAllCoroutines();
  for (auto* tip : {ToastCall1, ToastCall2, ToastCall3})
    if (tip) {
      // The tween is killed before the scale is reset, or it would go on changing the scale.
      eng::Tweens::Kill(tip);
      tip->localScale = {0, 0, 1};
    }
}

eng::Routine GetLevelGif::FillTrack() {
  eng::SettingsStore& st = engine().store();
  // The count is held within both the nine dots and the bound list, so the indexing below stays in
  // range.
  const int n = std::clamp(st.ReadInt(keys::FillDotForGift), 0,
                           std::min(kMaxDots, static_cast<int>(FillDot.size())));
  for (int k = 0; k < n; ++k) {
    eng::SceneObject* dot = FillDot[static_cast<size_t>(k)];
    // First pass: dots recorded as filled appear at rest, without animation. With a count of 4 and
    // three recorded, dots 0 to 2 show here and dot 3 is left for the second pass.
    if (!dot || st.ReadInt(dot->name) != 1) continue;
    dot->SetActive(true);
    Animate(dot, false);
    dot->localScale = {1, 1, 1};
    dot->localPosition = {0, 0, 0};
  }
  co_await eng::Wait(0.5);
  for (int k = 0; k < n; ++k) {
    eng::SceneObject* dot = FillDot[static_cast<size_t>(k)];
    if (!dot || st.ReadInt(dot->name) != 0) continue;
    dot->SetActive(true);
    // Recorded before the wait, so if the screen is disabled during the animation the dot counts
    // as filled next time.
    st.WriteInt(dot->name, 1);
    Animate(dot, true);
    co_await eng::Wait(0.5);
    if (auto* fx = At(Fillparticlet, k))
      if (auto* p = fx->GetComponent<eng::Particles>()) p->Play();
    eng::LogLine("Call Number :", k);
  }
  // OpenReward counts from 1, so 6 dots pass 2.
  if (n == 3 || n == 6 || n == 9) OpenReward(n / 3);
}

void GetLevelGif::OpenReward(int reward) {
  eng::SettingsStore& st = engine().store();
  // Earlier rewards are opened again too, because the objects' state is set anew here: reward 2
  // opens entries 0 and 1.
  for (int k = 0; k < reward; ++k) {
    Interactable(At(Selectionbtn, k), true);
    Show(At(LockBtn, k), false);
    Show(At(LockBtn1, k), false);
    Show(At(playbtn, k), true);
    Show(At(giftbox, k), false);
  }
  // The pop-up returns on later visits at this count until CloseCongratulation has stored its key.
  if (st.ReadInt(kRewards[reward - 1].congrates) != 1) Show(At(CongratesPopup, reward - 1), true);
  for (auto* c : celebration)
    if (c)
      if (auto* p = c->GetComponent<eng::Particles>()) p->Play();
  if (reward == 3) st.WriteInt(keys::Popup, 1);
}

// Here the reward counts from 0, unlike in OpenReward.
void GetLevelGif::CloseCongratulation(int reward) {
  eng::SettingsStore& st = engine().store();
  st.WriteInt(kRewards[reward].congrates, 1);
  Show(At(CongratesPopup, reward), false);
  st.WriteInt(kRewards[reward].flag, 1);
  st.WriteInt(kRewards[reward].permanent, 1);
}

std::vector<eng::SceneObject*> GetLevelGif::SixPopups() const {
  std::vector<eng::SceneObject*> all{ToastCall1, ToastCall2, ToastCall3};
  for (int k = 0; k < 3; ++k) all.push_back(At(boxPop, k));
  return all;
}

void GetLevelGif::SetLockButtons(bool on) {
  for (const auto* list : {&LockBtn, &LockBtn1, &giftbox})
    for (auto* o : *list) Interactable(o, on);
}

void GetLevelGif::OpenPopup(eng::SceneObject* popup) {
  // All six are collapsed first, so at most one pop-up is growing or open. A null `popup`
  // therefore just closes the others.
  for (auto* p : SixPopups())
    if (p) {
      eng::Tweens::Kill(p);
      p->localScale = {0, 0, 1};
    }
  if (!popup) return;
  popup->SetActive(true);
  eng::Tweens::Scale(popup, 1.0f, 0.5f);
  SetLockButtons(false);
  isDone = false;
  // An earlier pop-up's timer would otherwise set isDone too soon for this one.
  if (closeTimer_) StopCoroutine(closeTimer_);
  // `self` is a parameter and not a capture, because parameters are copied into the coroutine
  // while captures would vanish with the temporary lambda at the first wait. Touches count after
  // 0.3 s, before the 0.5 s growth ends.
  closeTimer_ = StartCoroutine([](GetLevelGif* self) -> eng::Routine {
    co_await eng::Wait(0.3);
    self->isDone = true;
  }(this));
}

void GetLevelGif::Update() {
  const bool held = engine().input().pointerHeld;
  // True just on the frame a press begins, so holding the pointer closes nothing further.
  const bool touched = held && !wasHeld_;
  wasHeld_ = held;
  if (!touched || !isDone) return;
  SetLockButtons(true);
  isDone = false;
  // Shrinking all six spares remembering which one is open.
  for (auto* p : SixPopups())
    if (p) eng::Tweens::Scale(p, 0.0f, 0.5f);
  if (auto* src = GetComponent<eng::AudioSource>()) src->PlayOneShot(tapSound);
}

void GetLevelGif::Register() {
  using G = GetLevelGif;
  eng::Register<G>("GetLevelGif")
      .Field("FillDot", &G::FillDot)
      .Field("Fillparticlet", &G::Fillparticlet)
      .Field("Selectionbtn", &G::Selectionbtn)
      .Field("LockBtn", &G::LockBtn)
      .Field("LockBtn1", &G::LockBtn1)
      .Field("playbtn", &G::playbtn)
      .Field("giftbox", &G::giftbox)
      .Field("CongratesPopup", &G::CongratesPopup)
      .Field("boxPop", &G::boxPop)
      .Field("ToastCall1", &G::ToastCall1)
      .Field("ToastCall2", &G::ToastCall2)
      .Field("ToastCall3", &G::ToastCall3)
      .Field("celebration", &G::celebration)
      .Field("tapSound", &G::tapSound)
      .Field("isDone", &G::isDone)
      .Method("OnCheckToast", &G::OnCheckToast)
      .Method("OnCheckToast1", &G::OnCheckToast1)
      .Method("OnCheckToast2", &G::OnCheckToast2)
      .Method("Box1", &G::Box1)
      .Method("Box2", &G::Box2)
      .Method("Box3", &G::Box3)
      .Method("CrossRainbow", &G::CrossRainbow)
      .Method("CrossUnicorn", &G::CrossUnicorn)
      .Method("crossMetalic", &G::crossMetalic);
}

}  // namespace modique
