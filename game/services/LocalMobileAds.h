#pragma once
// The local stand-in for the second mobile-ads service: rewarded interstitials and app-open
// ads, served as house panels. Loads take a round trip, fail without network or fill (the
// world settings of the local ad network), and every report is posted to the main loop.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

struct RewardedInterstitialAd {
  std::string unit;
  std::function<void()> onPresented;
  std::function<void(const std::string&)> onFailedToPresent;
  std::function<void()> onDismissed;
  std::function<void(long long value)> onPaid;
};

struct AppOpenAd {
  std::string unit;
  std::map<std::string, std::string> extras;  // the request's extras ("npa")
  std::function<void()> onPresented;
  std::function<void()> onClosed;
  std::function<void(const std::string&)> onFailedToPresent;
  std::function<void()> onImpression;
  std::function<void(const std::string& currency, long long value)> onPaid;
};

class LocalMobileAds : public eng::Component {
 public:
  eng::SceneObject* RewardedInterstitialPanel = nullptr;
  eng::SceneObject* RewardedInterstitialCountdown = nullptr;  // text on that panel
  eng::SceneObject* AppOpenPanel = nullptr;
  float latencySeconds = 0.3f;
  int rewardedSeconds = 5;
  float abandonAfterSeconds = 1;
  float appOpenSeconds = 3;  // a house app-open ad leaves by itself after this (real time)

  static eng::InstanceSlot<LocalMobileAds> instance;

  void Awake() override;

  void Initialize(std::function<void()> done);
  bool initialized() const { return initialized_; }

  using RewardedLoaded =
      std::function<void(std::shared_ptr<RewardedInterstitialAd>, const std::string& error)>;
  void LoadRewardedInterstitial(const std::string& unit, RewardedLoaded done);
  // Plays the ad; `onReward` once it was watched to the end.
  void Show(const std::shared_ptr<RewardedInterstitialAd>& ad, std::function<void()> onReward);

  using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd>, const std::string& error)>;
  void LoadAppOpen(const std::string& unit, std::map<std::string, std::string> extras,
                   AppOpenLoaded done);
  void Show(const std::shared_ptr<AppOpenAd>& ad);

  // The close button of whichever of its ads is up; false when none is.
  bool CloseAd();
  void CloseButton() { CloseAd(); }
  bool AdOnScreen() const { return rewarded_ || appOpen_; }

  static void Register();

 private:
  eng::Routine AfterLatency(std::function<void(const std::string& error)> fn);
  eng::Routine PlayRewarded(uint64_t session);
  eng::Routine AppOpenTimer(uint64_t session);
  void FinishRewarded(bool earned);
  void Post(std::function<void()> fn);

  bool initialized_ = false;
  std::shared_ptr<RewardedInterstitialAd> rewarded_;
  std::function<void()> onReward_;
  std::shared_ptr<AppOpenAd> appOpen_;
  uint64_t session_ = 0;
};

}  // namespace modique
