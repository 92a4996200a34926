#pragma once
// The game's one door to advertising. Lives on the persistent service object, which also
// carries the outbound configuration values (content/config/services.json, --config).
//
// Promises every caller relies on:
//  - no operation blocks or delays the caller; each returns at once;
//  - every callback into the game runs on the main loop;
//  - ad operations do nothing while CMP::CanRequestAds() answers no;
//  - a reward is granted only through GiveReward() / the reward action, at most once per
//    watched video; failure, abandon or unavailability produce no callback at all;
//  - failures end in the log, never at the caller.
//
// Callers: `if (auto* ads = AdService::Get()) ads->ShowInterstitial(Adspref::Ingame);`

#include <functional>
#include <string>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "services/AdTypes.h"

namespace modique {

class AdService : public eng::Component {
 public:
  // ---- outbound configuration ----
  std::string storePage;      // the game's own store page
  std::string developerPage;  // the maker's developer page
  std::string privacyPolicy;
  std::string shareText;     // text beside a shared captured look
  std::string moreGames;     // more-games link
  std::string catalogueUrl;  // cross-promotion descriptor address
  bool skipFirstAd = false;
  bool showAdsDefault = false;  // remote "showAds" when no remote value arrives
  // Ad identifiers.
  std::string mediationAppKey, prebidAppKey;
  std::string bannerSlot, interstitialSlot, rewardedSlot;
  std::string rewardedInterstitialUnit, rewardedInterstitialTestUnit;
  std::string appOpenFirstUnit, appOpenForegroundUnit;
  std::string pingAddress;

  Adspref currentPlacement = Adspref::Menu;

  static eng::InstanceSlot<AdService> instance;
  // The live service, or null (a screen loaded on its own, in a test).
  static AdService* Get() { return instance.get(); }

  void Awake() override;
  void Start() override;

  // ---- the door ----
  void ShowInterstitial(Adspref placement);
  void ShowInterstitialDirect();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  // `callback` gets GiveReward() once if the video pays out; nothing otherwise. A callback
  // that is a component and is destroyed before the payout is dropped, not called.
  void ShowRewarded(IRewardCallBack* callback);
  bool IsRewardedAvailable() const;
  // Opens the rewarded offer; `closeAction` (may be empty) runs when it closes.
  void ShowRewardedOffer(std::function<void()> closeAction);
  // `rewardAction` runs on the main loop when the reward is earned.
  void ShowRewardedInterstitial(std::function<void()> rewardAction);

  // Bindable forms for screens and scripts.
  void ShowInterstitialAt(int placement) { ShowInterstitial(static_cast<Adspref>(placement)); }
  void ShowRewardedOfferBound() { ShowRewardedOffer(nullptr); }
  void OpenStorePage();
  void OpenDeveloperPage();
  void OpenPrivacyPolicy();
  void OpenMoreGames();

  bool HasPendingReward() const;

  static void Register();
  static void ResetRunState();

 private:
  bool Allowed() const;
  void OpenAddress(const std::string& url, const char* what);
};

}  // namespace modique
