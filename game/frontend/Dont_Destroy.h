#pragma once
// Canvas ordering for screens whose interface must sit above or below other layers. There are
// no cameras in this engine: the camera the canvas would follow is looked up each frame and kept.

#include "engine/scene/scene.h"

namespace modique {

class Dont_Destroy : public eng::Component {
 public:
  eng::SceneObject* canvas = nullptr;       // its DrawOrder is changed
  eng::SceneObject* worldCamera = nullptr;  // the shown object tagged "MainCamera", if any

  void Update() override;
  void SetOrder();       // order 200
  void SetOrderAfter();  // order 5

  static void Register();

 private:
  void Order(int order);
};

}  // namespace modique
