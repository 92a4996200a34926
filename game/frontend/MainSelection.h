#pragma once
// The selection hub's controller (both "EventSelection" and "MainSelection") and its
// class-wide fields. EventNo is the chosen event of the current free-mode level (0 = none);
// Instance is the live hub.

#include <vector>

#include "engine/scene/instance.h"
#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

class MainSelection : public eng::Component {
 public:
  std::vector<eng::Sound> SoundsArray;  // click sounds; one of the first three plays

  static int EventNo;
  static eng::InstanceSlot<MainSelection> Instance;

  // The hub's load steps that other screens rely on: the tutorial level is over, free mode is
  // the default, the experience keys exist (event flow), no event is chosen.
  void Awake() override;

  // Mode buttons: 1 free mode, 2 competition mode.
  void SceneSelection(int num);
  // Event list buttons; event 4 is the bonus level, played as event 2.
  void SetEventNo(int eventNo);
  void Home();
  void SoundsPlay();

  static void Register();
  static void ResetRunState();

 private:
  bool EventFlow() const;
};

}  // namespace modique
