#pragma once
// The rewarded interstitial of the second mobile-ads service, and the one-time offer panel that
// leads to it. One persistent instance. The last loaded ad is kept in a class-wide slot and
// reused for every later show.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace modique {

struct RewardedInterstitialAd;

class RewardedInterstitialService : public eng::Component {
 public:
  eng::SceneObject* offerTemplate = nullptr;  // copied for each offer
  std::string productionUnit, testUnit;
  std::string unitInUse;

  static eng::InstanceSlot<RewardedInterstitialService> instance;
  static RewardedInterstitialService* Get() { return instance.get(); }

  void Awake() override;
  void Update() override;

  // Opens the offer panel; the game is paused until it closes, then `closeAction` runs.
  void ShowRewardedOffer(std::function<void()> closeAction);
  // Plays the held ad, or loads one and plays it at once; `rewardAction` runs on the main loop.
  void ShowRewardedInterstitial(std::function<void()> rewardAction);

  bool started() const { return started_; }
  static bool HoldsAd();
  static void ResetRunState();
  static void Register();

 private:
  void Start_();
  void Preload();
  void Attach(const std::shared_ptr<RewardedInterstitialAd>& ad);
  void Play(const std::shared_ptr<RewardedInterstitialAd>& ad, std::function<void()> rewardAction);
  bool started_ = false;
};

}  // namespace modique
