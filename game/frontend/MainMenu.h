#pragma once
// The title menu: play fills the bar and opens the mode hub; sound toggle, privacy notice, the
// back key's exit confirmation and the outbound links.

#include <vector>

#include "engine/scene/instance.h"
#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

class MainMenu : public eng::Component {
 public:
  std::vector<eng::SceneObject*> PopUps;  // 0 privacy notice, 1 exit confirmation
  std::vector<eng::Sound> SoundsArray;    // click sounds; one of the first three plays
  eng::SceneObject* Bar = nullptr;        // fill image of the play bar
  eng::SceneObject* Playbtn = nullptr;
  eng::SceneObject* sad = nullptr;  // the two mood figures of the exit confirmation
  eng::SceneObject* happy = nullptr;

  static eng::InstanceSlot<MainMenu> instance;

  void Awake() override;
  void Update() override;

  void Play();
  void SoundOnOff();
  void PrivacyClick();
  void AcceptPrivacy();
  void VisitSite();
  void YesExit();
  void NoExit();
  void YesRateApp();
  void MoreGm();
  void SoundsPlay();

  static void Register();

 private:
  eng::SceneObject* PopUp(int i) const;
};

}  // namespace modique
