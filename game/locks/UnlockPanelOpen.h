#pragma once
// Freezes the game clock while an unlock panel is open.

#include "engine/scene/scene.h"

namespace modique {

class UnlockPanelOpen : public eng::Component {
 public:
  void TimeStop();  // the panel has finished opening
  void OnDisable() override;
  static void Register();

 private:
  bool stopped_ = false;
};

}  // namespace modique
