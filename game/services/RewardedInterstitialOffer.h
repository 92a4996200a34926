#pragma once
// The one-time offer panel: diamonds for a rewarded interstitial. Copied from its template for
// each offer; counts down in real time (the game is paused while it is up) and accepts by itself
// when the count reaches 0.

#include <functional>

#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

class RewardedInterstitialOffer : public eng::Component {
 public:
  int rewardAmount = 25;
  int countdownLength = 5;  // seconds
  eng::SceneObject* timerText = nullptr;
  eng::SceneObject* rewardText = nullptr;
  eng::SceneObject* declineButton = nullptr;
  eng::SceneObject* acceptButton = nullptr;
  std::function<void()> closeAction;

  void Awake() override;
  void OnDestroy() override;

  // Shows the reward, starts the countdown and pauses the game.
  void Open(std::function<void()> onClose);
  void Accept();
  void Decline();
  void Close();

  // What the reward does once the video pays (the amount stays with it after the panel goes).
  static void GrantReward(eng::Engine& engine, int amount);

  static void Register();

 private:
  eng::Routine Countdown();
  bool open_ = false;
};

}  // namespace modique
