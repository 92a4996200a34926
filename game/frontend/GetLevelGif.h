#pragma once
// The gift track: a dot for each finished level fills one by one; rewards open at exactly 3, 6
// and 9 dots with their congratulation pop-ups; tips and reward boxes open on a tap and close on
// the next touch once grown.

#include <vector>

#include "engine/scene/components.h"
#include "engine/store/store.h"

namespace modique {

class GetLevelGif : public eng::Component {
 public:
  std::vector<eng::SceneObject*> FillDot;  // each named by its key; 1 = filled
  std::vector<eng::SceneObject*> Fillparticlet;
  std::vector<eng::SceneObject*> Selectionbtn, LockBtn, LockBtn1, playbtn, giftbox, CongratesPopup,
      boxPop;  // one entry per reward
  eng::SceneObject* ToastCall1 = nullptr;
  eng::SceneObject* ToastCall2 = nullptr;
  eng::SceneObject* ToastCall3 = nullptr;
  std::vector<eng::SceneObject*> celebration;
  eng::Sound tapSound;
  bool isDone = false;

  static constexpr int kMaxDots = 9;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnCheckToast() { OpenPopup(ToastCall1); }
  void OnCheckToast1() { OpenPopup(ToastCall2); }
  void OnCheckToast2() { OpenPopup(ToastCall3); }
  void Box1() { OpenPopup(At(boxPop, 0)); }
  void Box2() { OpenPopup(At(boxPop, 1)); }
  void Box3() { OpenPopup(At(boxPop, 2)); }
  void CrossRainbow() { CloseCongratulation(0); }
  void CrossUnicorn() { CloseCongratulation(1); }
  void crossMetalic() { CloseCongratulation(2); }

  static void Register();

 private:
  eng::Routine FillTrack();
  void OpenReward(int reward);
  void CloseCongratulation(int reward);
  void OpenPopup(eng::SceneObject* popup);
  void SetLockButtons(bool interactable);
  std::vector<eng::SceneObject*> SixPopups() const;
  static eng::SceneObject* At(const std::vector<eng::SceneObject*>& v, int i);
  bool wasHeld_ = false;
  eng::RoutineId closeTimer_ = 0;
};

// One more dot for a finished level, up to the track's nine.
void AddGiftTrackDot(eng::SettingsStore& store);

// The three special shade sets a reward unlocks: its two flags, both 1 once unlocked.
bool ShadeSetUnlocked(eng::SettingsStore& store, int reward);

}  // namespace modique
