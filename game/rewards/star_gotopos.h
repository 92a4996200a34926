#pragma once
// A collectible star of the star bar: a tap flies a copy of it into the next slot of the bar;
// the sixth star fills the bar. The bonus star (flying_star on the same kind of object) adds
// its star and shows the unlock-all badge.

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class star_gotopos : public eng::Component {
 public:
  eng::SceneObject* pos = nullptr;       // where the flying copy starts
  eng::SceneObject* posx = nullptr;      // where it flies to
  std::vector<eng::SceneObject*> stars;  // the bar's slots
  std::vector<eng::SceneObject*> star;   // the collectible stars (tag "stars")
  eng::SceneObject* flyingCopy = nullptr;
  eng::SceneObject* unlockall_panel = nullptr;  // tag "unlockall"
  bool chk = false;
  eng::SceneObject* tempObject = nullptr;

  void Start() override;
  void Update() override;

  void star_press();
  void flyingstar_press();
  void counterzero();
  void stop_p();
  void stop();
  void enable();
  void w8fornewstar();

  // Stars collected in the bar, −1 when empty; shared by every bar of the run.
  static int counter;

 private:
  void Refresh();
  void SetStarButtons(bool on);
  void LaunchCopy();
  eng::Routine After(double seconds, void (star_gotopos::*step)());
  eng::SceneObject* launched_ = nullptr;  // the copy whose particles stop_p/stop end
};

}  // namespace modique
