#pragma once
// The free-mode chooser ("MakeupOrDressupSelection" in the event flow,
// "MakeupOrDressupSelectionSimple" in the classic flow): make-up first or dress-up first.

#include <vector>

#include "engine/scene/instance.h"
#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

class DressAndMakeUpSelection : public eng::Component {
 public:
  std::vector<eng::Sound> SoundsArray;
  eng::SceneObject* CoinsAre = nullptr;
  std::vector<eng::Picture> Photos;  // profile photos; the 13th is the default
  eng::SceneObject* MyPic = nullptr;
  eng::SceneObject* ProfilePhotoOnBar = nullptr;  // event flow
  eng::SceneObject* fillbar = nullptr;            // event flow
  eng::SceneObject* LevelNoText = nullptr;

  static eng::InstanceSlot<DressAndMakeUpSelection> ins;

  void Awake() override;
  void Update() override;

  void FirstMakeUpSelection();
  void FirstDressUpSelection();
  void Home();
  void BackBtn();
  void soundsclick();
  void YesRateApp();
  void VisitSite();
  void MoreGames();
  void SoundsPlay();

  static void Register();

 private:
  void StartLevel(int whichGamePlay);
};

}  // namespace modique
