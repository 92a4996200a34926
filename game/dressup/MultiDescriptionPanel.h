#pragma once
// The versus briefing of a competition level: the player's card against the opponent's, each
// with a bar of how far along they are.

#include <vector>

#include "engine/scene/components.h"
#include "engine/scene/instance.h"

namespace modique {

class MultiDescriptionPanel : public eng::Component {
 public:
  static eng::InstanceSlot<MultiDescriptionPanel> instance;
  eng::SceneObject* MyPanel = nullptr;
  eng::SceneObject* OtherPanel = nullptr;
  eng::SceneObject* Vrs = nullptr;
  eng::SceneObject* MyBar = nullptr;     // image, filled
  eng::SceneObject* OtherBar = nullptr;  // image, filled
  float barvalur = 0.05f;
  float OtherVlue = 0;
  // The player's photo: the real one (profile pictures) and the default one.
  eng::SceneObject* RealPhoto = nullptr;
  eng::SceneObject* DefaultPhoto = nullptr;
  std::vector<eng::Picture> ProfilePhotos;

  void OnEnable() override;
  // Grows both bars once the opponent is found.
  void BarFillingToshow();

 private:
  void AfterCardsArrived();
};

}  // namespace modique
