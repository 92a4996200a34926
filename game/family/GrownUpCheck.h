#pragma once
// The grown-up check of family-safe mode: before the game sends the player outside (a store
// page, the maker's page, more games, rate-us, the share sheet) a button must be held down for
// two seconds; a tap, or letting go early, does nothing. Close gives up the trip.

#include <functional>
#include <string>

#include "engine/scene/components.h"
#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace modique {

class GrownUpCheck : public eng::Component {
 public:
  eng::SceneObject* Fill = nullptr;  // image filled as the hold goes on
  float holdSeconds = 2;             // real seconds
  float held = 0;
  bool asking = false;

  static eng::InstanceSlot<GrownUpCheck> instance;

  // Shows the check; `leave` runs once the button has been held long enough. False when there
  // is no check to show (the trip does not happen).
  static bool Ask(std::string what, std::function<void()> leave);

  void Awake() override;
  void Update() override;
  void HoldStarted();
  void HoldEnded();
  void Cancel();

  static void Register();

 private:
  void Close();
  void ShowFill();

  bool holding_ = false;
  std::string what_;
  std::function<void()> leave_;
};

// On the hold button: tells the check when the finger goes down and comes up.
class HoldToConfirm : public eng::PointerHandler {
 public:
  void OnPointerDown(eng::Vec3) override;
  void OnPointerUp(eng::Vec3) override;

 private:
  GrownUpCheck* Check() const;
};

}  // namespace modique
