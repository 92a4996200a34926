#pragma once
// Small effects of the selection screens: a decoration animated in long cycles, a list that
// slides into place, an image an animation clip hides, and a carousel's centre indicator.

#include <vector>

#include "engine/scene/components.h"
#include "engine/scene/instance.h"
#include "engine/scene/session_state.h"

namespace modique {

class StillMovingGrid : public eng::PointerHandler {
 public:
  static eng::ClassWide<bool> Is_Play;

  void OnEnable() override;
  void OnDisable() override { StopAllCoroutines(); }
  void OnPointerDown(eng::Vec3) override;

  static void Register();

 private:
  eng::Routine Cycle();
  void SetAnimation(bool on);
};

class ScrollerMove : public eng::Component {
 public:
  eng::Vec3 Pos;  // where the first child slides to

  void OnEnable() override;
  static void Register();
};

class ScrollingImages : public eng::Component {
 public:
  void OtherImageOn();
  static void Register();
};

// Carried by a carousel picture: the indicator dot it lights.
class Picter_Id : public eng::Component {
 public:
  int Update_Id = 0;
  static void Register();
};

class GetImage_Id : public eng::TriggerHandler {
 public:
  eng::SceneObject* editButtonCanvas = nullptr;  // drawn above the rest
  std::vector<eng::SceneObject*> dot;
  int CurrentId = 0;

  static eng::InstanceSlot<GetImage_Id> Instance;

  void Awake() override;
  void OnTriggerEnter(eng::SceneObject* other) override;

  static void Register();
};

}  // namespace modique
