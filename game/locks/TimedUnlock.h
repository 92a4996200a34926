#pragma once
// A free wardrobe item on a timer: the first item of the list at once on the first showing
// ever, then one more each time a countdown of `minutesToUnlock` minutes runs out. The
// countdown is anchored to a moment in the store, so it runs on while the game is closed.

#include <cstdint>
#include <string>

#include "core/GameComponent.h"
#include "engine/scene/components.h"

namespace modique {

class LockItemsHandler;

class TimedUnlock : public GameComponent {
 public:
  std::string timePrefString = "TIMED_UNLOCK_";
  std::string unlockPrefString = "UNLOCK_STATUS_";
  std::string RunTimmerBoolValue = "RUN_TIMER_";
  std::string NewTimerBoolValue = "NEW_TIMER_";
  int minutesToUnlock = 10;
  bool RunTimmer = false;
  bool NewTimmer = false;
  eng::SceneObject* timerTextComponent = nullptr;
  eng::SceneObject* RewardPannel = nullptr;
  eng::SceneObject* RewardPannelImage = nullptr;
  eng::SceneObject* LockItemsHandler = nullptr;  // holds the item list (else the shared one)

  int64_t dateTime = 0;  // the unlock moment, ms since 1970 UTC
  int64_t timeSpan = 0;  // remaining ms

  void OnEnable() override;
  void OnDisable() override;

  void startTimmer();
  void EndTimer();
  void EnableItemPaannel();

  static void Register();

 private:
  eng::Routine TimeManager();
  void StoreFreshMoment();
  void LoadMoment();
  void BeginCountdown();
  modique::LockItemsHandler* Items() const;
};

}  // namespace modique
