#pragma once
// The title menu: shows the banner when it loads; play fills the bar and then opens the
// mode hub.

#include <vector>

#include "engine/scene/instance.h"
#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

class MainMenu : public eng::Component {
 public:
  std::vector<eng::Sound> SoundsArray;  // click sounds; one of the first three plays
  eng::SceneObject* Bar = nullptr;      // fill image of the play bar
  eng::SceneObject* Playbtn = nullptr;

  static eng::InstanceSlot<MainMenu> instance;

  void Awake() override;
  void Play();
  void SoundsPlay();

  static void Register();
};

}  // namespace modique
