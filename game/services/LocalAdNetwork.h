#pragma once
// The local ad network that stands in for the ad SDKs: it serves house ads — a banner at the
// top, an interstitial and a rewarded video as full-screen panels with a close button (the
// rewarded one counts down). Fill, latency and how a video is watched are world settings that
// scripts set ("ads fill no", "ads watch abandon"). Every report to its listener is posted to
// the main loop, as an SDK's callbacks would be dispatched.

#include <functional>
#include <string>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

class LocalAdNetwork : public eng::Component {
 public:
  eng::SceneObject* BannerPanel = nullptr;
  eng::SceneObject* InterstitialPanel = nullptr;
  eng::SceneObject* RewardedPanel = nullptr;
  eng::SceneObject* RewardedCountdown = nullptr;  // text on the rewarded panel
  float latencySeconds = 0.3f;    // load round trip (real time); config "adLatencySeconds"
  int rewardedSeconds = 5;        // length of a rewarded video; config "rewardedVideoSeconds"
  float abandonAfterSeconds = 1;  // when the viewer closes early ("ads watch abandon")

  // The mediation callbacks: 6 banner, 7 interstitial, 7 rewarded (plus the world's fill).
  struct Listener {
    std::function<void()> bannerLoaded;
    std::function<void(const std::string&)> bannerFailed;
    std::function<void()> bannerClicked;
    std::function<void()> bannerPresented;  // a screen opened from the banner
    std::function<void()> bannerDismissed;
    std::function<void()> bannerLeftApplication;
    std::function<void()> interstitialLoaded;                    // ready
    std::function<void(const std::string&)> interstitialFailed;  // load failed
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialShown;  // show succeeded
    std::function<void(const std::string&)> interstitialShowFailed;
    std::function<void()> interstitialClicked;
    std::function<void()> interstitialClosed;
    std::function<void()> rewardedShown;  // opened
    std::function<void()> rewardedClosed;
    std::function<void()> rewardedStarted;
    std::function<void()> rewardedEnded;
    std::function<void()> rewardEarned;  // once per watched video
    std::function<void(const std::string&)> rewardedShowFailed;
    std::function<void(bool)> rewardedAvailability;
    std::function<void()> fillRestored;  // the world has ads again
  };
  Listener listener;

  static eng::InstanceSlot<LocalAdNetwork> instance;

  void Awake() override;

  // Bid data handed over by the pre-bid service; it rides with the next load of that unit.
  void SetNetworkData(const std::string& unit, const std::string& data);
  // The "Get it free" buttons of the house ads.
  void ClickBanner();
  void ClickInterstitial();

  void LoadBanner();
  bool BannerLoaded() const { return bannerLoaded_; }
  void DisplayBanner();
  void HideBanner();
  void DestroyBanner();
  bool BannerShown() const;
  // While held the banner stays off the screen whatever is asked of it (a picture of the screen
  // is being taken); holds nest, and the last release shows it again if it is still wanted.
  void HoldBannerOff();
  void ReleaseBannerHold();

  void LoadInterstitial();
  bool InterstitialReady() const;
  void ShowInterstitial();

  void LoadRewarded();
  bool RewardedReady() const;
  void ShowRewarded();

  // What the full-screen panels show.
  enum class OnScreen { None, Interstitial, Rewarded };
  OnScreen onScreen() const { return onScreen_; }
  // The close button of whichever full-screen ad is up (a rewarded video closed before its
  // end pays nothing). False when no ad is on screen.
  bool CloseAd();
  void CloseButton() { CloseAd(); }

  // ---- world settings ----
  static void SetFill(bool fill);
  static bool Fill();
  static void SetWatchFull(bool full);
  // Load round trip for every later load, above the configured one (negative: back to it).
  static void SetLatency(double seconds);
  static bool WatchFull();
  static void ResetWorld();

  static void Register();

 private:
  enum class Unit { Banner, Interstitial, Rewarded };
  eng::Routine LoadAfterLatency(Unit unit);
  double Latency() const;
  eng::Routine PlayVideo(uint64_t session);
  void Report(const std::function<void()>& fn);
  void Report(const std::function<void(const std::string&)>& fn, const std::string& error);
  void Report(const std::function<void(bool)>& fn, bool value);
  void FinishRewarded(bool earned);

  bool bannerLoaded_ = false;
  bool bannerLoading_ = false;
  bool bannerWanted_ = false;  // displayed and not hidden since
  int bannerHolds_ = 0;
  bool interstitialLoaded_ = false;
  bool interstitialLoading_ = false;
  bool rewardedLoaded_ = false;
  bool rewardedLoading_ = false;
  OnScreen onScreen_ = OnScreen::None;
  uint64_t session_ = 0;
  eng::RoutineId video_ = 0;
};

}  // namespace modique
