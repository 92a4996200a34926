#pragma once
// The versus backdrop of a competition: the player's name and face opposite the opponent's.

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class TowSidedBg : public eng::Component {
 public:
  eng::SceneObject* PlayerID = nullptr;     // text
  eng::SceneObject* OpenentID = nullptr;    // text
  eng::SceneObject* PlayerFace = nullptr;   // image
  eng::SceneObject* OponentFace = nullptr;  // image
  std::vector<eng::Picture> MyIamge;
  void OnEnable() override;
};

}  // namespace modique
