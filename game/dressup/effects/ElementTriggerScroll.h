#pragma once
// Scroll hints: `Top` shows while an item of `content` sits above the viewport, `Bottom` while
// one sits below it.

#include "engine/scene/scene.h"

namespace modique {

class ElementTriggerScroll : public eng::Component {
 public:
  eng::SceneObject* content = nullptr;
  eng::SceneObject* viewport =
      nullptr;  // default: own object; its ScrollView or Mask gives the size
  eng::SceneObject* Top = nullptr;
  eng::SceneObject* Bottom = nullptr;
  void Update() override;
};

}  // namespace modique
