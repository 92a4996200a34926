#pragma once
// The tutorial hand of the first free-mode level: one step per tap, from one target of the
// dress-up screen to the next. Child k of the hand is the prompt of step k (children 0 and 1
// carry filling rings); the last two children are the two pointer variants.

#include <vector>

#include "engine/scene/components.h"
#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace modique {

class NewTutorial : public eng::Component {
 public:
  std::vector<eng::SceneObject*> PositionofTargetsInGamePlay;  // entry k: target of step k

  static eng::InstanceSlot<NewTutorial> Instance;

  void Awake() override;
  void Update() override;

  // Finishes step a (bound to the prompt of step a).
  void Tuclick(int a);
  // Moves the hand to target `index` and shows its prompt.
  void CallForTuttorial(int index);
  // Hand gestures bound to screen events.
  void CallForTutorialGamePlay(int index);
  void HandMoveOutFromtheScreenBounds();
  void filltheimage();
  // The hand picture on or off (the dress-up screen shows it before the judges' step).
  void ShowHand(bool on);

  static void Register();

 private:
  eng::Routine Step(int a);
  eng::Routine FillAgainLater(eng::Image* ring);
  eng::SceneObject* Target(int index) const;
  eng::Image* Ring(int child) const;
  // Once the hand has arrived it stays on its target, should the target move (a grid sliding in).
  eng::SceneObject* follow_ = nullptr;
};

}  // namespace modique
