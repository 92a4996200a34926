#pragma once
// The adapter between the ad door and the mediation service (with the pre-bid service that
// feeds it). One persistent instance for the whole run. Every operation first asks the consent
// gate and does nothing without it. The mediation service's reports arrive on the main loop and
// touch only the flags here, the pending reward, the time scale and the settings store.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"
#include "services/AdTypes.h"

namespace modique {

class LocalAdNetwork;

// One pre-bid request: which slot and what size; the answer is a bid handed to mediation.
struct PrebidRequest {
  enum class Kind { Banner, Interstitial, Rewarded } kind = Kind::Banner;
  std::string slot;
  int width = 0, height = 0;
};

class AdMediator : public eng::Component {
 public:
  std::string mediationAppKey, prebidAppKey;
  std::string bannerSlot, interstitialSlot, rewardedSlot;
  float prebidSeconds = 0.1f;  // the pre-bid round trip (real time)
  bool bannerLoaded = false;
  bool rewardedAvailable = false;  // as the mediation service last said; informational
  bool initialised = false;
  std::optional<PrebidRequest> lastBannerRequest, lastInterstitialRequest, lastRewardedRequest;

  static eng::InstanceSlot<AdMediator> instance;
  static AdMediator* Get() { return instance.get(); }

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  void ShowInterstitialDirect();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void ShowRewarded(IRewardCallBack* callback);
  bool IsRewardedAvailable() const;
  bool HasPendingReward() const;

  static bool ConsentAllows();
  static void ResetRunState();
  static void Register();

 private:
  void Initialise();
  void Subscribe();
  void StartPrebid(PrebidRequest request,
                   std::function<void(bool ok, const std::string& bidOrError)> done);
  eng::Routine RunPrebid(PrebidRequest request, std::function<void(bool, const std::string&)> done);
  void OnRewarded();

  LocalAdNetwork* net_ = nullptr;
  bool wantBanner_ = false;  // display the banner once it loads
};

}  // namespace modique
