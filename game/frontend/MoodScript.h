#pragma once
// The two mood figures of the title menu's exit confirmation answer for it.

#include "engine/scene/scene.h"

namespace modique {

class MoodScript : public eng::Component {
 public:
  void PanelOff();   // leave the game
  void NoExitBtn();  // stay

  static void Register();
};

}  // namespace modique
