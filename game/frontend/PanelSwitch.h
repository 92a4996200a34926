#pragma once
// A hub button that opens its own panel, and the panel's close button: the settings, skin
// tones, daily reward, profile and gift track each hang off one.

#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

class PanelSwitch : public eng::Component {
 public:
  eng::SceneObject* panel = nullptr;
  std::vector<eng::Sound> sounds;  // click sounds; one of the first three plays

  void Open();
  void Close();

  static void Register();
};

}  // namespace modique
