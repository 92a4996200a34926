#pragma once
// An event description panel: while it is open the game behind it almost stops, and its
// button appears once the card has popped in.

#include "engine/scene/components.h"

namespace modique {

class DesciptionPanelOpen : public eng::Component {
 public:
  eng::SceneObject* Levebtn = nullptr;
  void OnEnable() override;
  void OnDisable() override;
  void LeaveCome();
  void DisablePop();

 private:
  eng::Routine LeaveLater();
};

// The free-mode description panel: its button appears 3 seconds after it opens.
class DescriptionFreeMode : public eng::Component {
 public:
  eng::SceneObject* Levebtn = nullptr;
  void OnEnable() override;

 private:
  eng::Routine ShowLater();
};

}  // namespace modique
