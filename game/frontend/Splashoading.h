#pragma once
// The splash screen: writes the flow switch, fills the loading bar once started and then
// loads the first selection screen of the flow.

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

class Splashoading : public eng::Component {
 public:
  eng::SceneObject* Bar = nullptr;  // image whose fill amount is the bar
  bool isOK = false;                // while true the bar advances each frame

  static eng::InstanceSlot<Splashoading> intance;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Starts the bar: 1.2 s later it begins to fill.
  void LoadingFill();
  void HideBan();

  static void Register();

 private:
  eng::Routine HideBannerLater();
  eng::Routine StartBarLater();
  bool loadStarted_ = false;
};

}  // namespace modique
