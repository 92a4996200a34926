#pragma once
// The selection hub's controller (both "EventSelection" and "MainSelection") and its
// class-wide fields. EventNo is the chosen event of the current free-mode level (0 = none);
// Instance is the live hub.

#include <vector>

#include "engine/scene/instance.h"
#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

class MainSelection : public eng::Component {
 public:
  std::vector<eng::Sound> SoundsArray;  // click sounds; one of the first three plays
  eng::SceneObject* CoinsAre = nullptr;
  std::vector<eng::Picture> Photos;  // profile photos; the 13th is the default
  eng::SceneObject* MyPic = nullptr;
  eng::SceneObject* ProfilePhotoOnBar = nullptr;  // event flow
  eng::SceneObject* fillbar = nullptr;
  eng::SceneObject* LevelNoText = nullptr;
  eng::SceneObject* MultiBtn = nullptr;  // its button starts disabled
  eng::SceneObject* MultiLockbtn = nullptr;
  eng::SceneObject* congoUnlockPanel = nullptr;  // the competition mode is unlocked
  eng::SceneObject* ModesParent = nullptr;
  eng::SceneObject* selectionScrollBarAbTest = nullptr;  // the event list
  eng::SceneObject* black = nullptr;                     // backdrop of the event list
  eng::SceneObject* backBtn = nullptr;
  eng::SceneObject* MainTutorial = nullptr;
  std::vector<eng::Picture> soundIcons;  // 0 off, 1 on (classic flow)
  std::vector<eng::Picture> SkinsCircle;
  eng::SceneObject* Skin = nullptr;
  eng::SceneObject* PermissionPanel = nullptr;

  static eng::ClassWide<int> EventNo;
  static eng::InstanceSlot<MainSelection> Instance;

  void Awake() override;
  void Update() override;

  // Mode buttons: 1 free mode, 2 competition mode.
  void SceneSelection(int num);
  // Event list buttons; event 4 is the bonus level, played as event 2.
  void SetEventNo(int eventNo);
  void PlayTutorial();
  // The back button of the modes (event flow): the event list again.
  void BackToEvents();
  void Home();
  void soundsclick();
  void GetPermission();
  void CancelPermission();
  void YesRateApp();
  void VisitSite();
  void PrivacyPolicy();
  void MoreGames();
  // The skin circle shows the chosen tone (also after the skin-tone panel picks one).
  void ChangeSkin();
  void SoundsPlay();

  static void Register();
  static void ResetRunState();

 private:
  bool EventFlow() const;
};

}  // namespace modique
