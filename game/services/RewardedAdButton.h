#pragma once
// A button that plays a rewarded video. Its press calls CallRewardedVideo(); the screen binds
// OnWatchVideoSuccess (raised once when a video of this button paid out) and
// OnWatchVideoFailed (raised only when the device had no network at the press).

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "services/AdTypes.h"

namespace modique {

class RewardedAdButton : public eng::Component, public IRewardCallBack {
 public:
  bool showConfirmation = false;
  eng::SceneObject* confirmationPopup = nullptr;
  int rewardIndex = 0;
  // Bound calls, "Path:Type.Method" (see BoundCalls.h).
  std::vector<std::string> OnWatchVideoSuccess;
  std::vector<std::string> OnWatchVideoFailed;
  // Code listeners, run after the bound calls.
  std::vector<std::function<void()>> successListeners;
  std::vector<std::function<void()>> failedListeners;

  void CallRewardedVideo();
  // The confirmation popup's own "watch" button.
  void ConfirmWatch();
  void GiveReward() override;

  static void Register();

 private:
  void RequestVideo();
};

}  // namespace modique
