#pragma once
// The event lists: "SelectionFreeMode" (free-mode events) and the competition list on any other
// screen that hosts it ("SelectionMultiEvents"). An event is open when the key named in its
// list holds 1; its button stays disabled and its lock overlay shown until then.

#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

class SelectionScene : public eng::Component {
 public:
  eng::SceneObject* Content = nullptr;    // the scrolling list; its parent is the scroll view
  std::vector<eng::SceneObject*> PopUps;  // closed by CrossFull, Crosshalf, CrossRate
  std::vector<eng::Sound> SoundsArray;
  eng::SceneObject* CoinsAre = nullptr;
  std::vector<eng::SceneObject*> FreeModeEvents_ButtonArray;
  std::vector<eng::SceneObject*> ChallengeModeEvents_ButtonArray;
  std::vector<eng::SceneObject*> FreeModeEvents_Array;  // lock overlays
  std::vector<eng::SceneObject*> ChallengeModeEvents_Array;
  std::vector<std::string> FreeMode_LevelsName;  // key names
  std::vector<std::string> Challenge_LevelsName;
  std::vector<eng::SceneObject*> lockedbtn;   // a further set of lockable buttons
  std::vector<eng::SceneObject*> Lockimages;  // named by their unlock keys
  eng::SceneObject* congoUnlockPanel = nullptr;

  void Awake() override;
  void Update() override;

  void EventSelection(int num);
  void EventName(const std::string& scenename);
  void Home();
  void MultiSelection();
  void LeftClick();
  void RightClick();
  void CrossFull();
  void Crosshalf();
  void CrossRate();
  void YesRateApp();
  void UnlockItemsPurchased();
  void SoundsPlay();

  static void Register();

 private:
  void Unlock(const std::vector<eng::SceneObject*>& buttons,
              const std::vector<eng::SceneObject*>& overlays, const std::vector<std::string>& keys);
  void SlideIn();
  void HidePopUp(int i);
  void Page(float content1Dx);
  eng::SceneObject* content1_ = nullptr;
  eng::SceneObject* content2_ = nullptr;
};

}  // namespace modique
