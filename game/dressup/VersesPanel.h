#pragma once
// The versus intro of a competition: it closes with its clip, then closes the briefing.

#include "engine/scene/components.h"

namespace modique {

class VersesPanel : public eng::Component {
 public:
  eng::SceneObject* PlayerID = nullptr;     // text
  eng::SceneObject* OpenentID = nullptr;    // text
  eng::SceneObject* PlayerFace = nullptr;   // image
  eng::SceneObject* OponentFace = nullptr;  // image
  std::vector<eng::Picture> MyIamge;

  void CloseTheVerses();
  void ActiveFalsePanel();

 private:
  eng::Routine CloseLater();
};

}  // namespace modique
