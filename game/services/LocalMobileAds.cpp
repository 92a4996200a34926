/*
 * Simulates rewarded interstitials and app-open ads on two scene panels. A load waits in
 * AfterLatency, then hands the caller a fresh ad object or an error; Show keeps that object as the
 * ad on screen and starts a coroutine that ends it. Only one ad of either kind can be up at a
 * time. Both kinds share one session counter, so a coroutine left over from an earlier show can
 * tell that it is stale.
 */
#include "services/LocalMobileAds.h"

#include <cmath>

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/LocalAdNetwork.h"

namespace modique {

eng::InstanceSlot<LocalMobileAds> LocalMobileAds::instance;

namespace {
void SetShown(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void LocalMobileAds::Awake() {
  // A second component leaves the slot to the first and skips the rest of the setup.
  if (instance && instance.get() != this) return;
  instance = this;
  latencySeconds = static_cast<float>(config::Number(engine(), "adLatencySeconds", latencySeconds));
  rewardedSeconds = config::Int(engine(), "rewardedVideoSeconds", rewardedSeconds);
  appOpenSeconds = static_cast<float>(config::Number(engine(), "appOpenSeconds", appOpenSeconds));
  SetShown(RewardedInterstitialPanel, false);
  SetShown(AppOpenPanel, false);
}

// The instance check happens when the callback runs, so one queued by a component that no longer
// holds the slot is dropped. An empty function is not queued at all.
void LocalMobileAds::Post(std::function<void()> fn) {
  if (!fn) return;
  LocalMobileAds* self = this;
  engine().Post([self, fn = std::move(fn)] {
    if (instance.get() == self) fn();
  });
}

void LocalMobileAds::Initialize(std::function<void()> done) {
  initialized_ = true;
  Post(std::move(done));
}

// Network and fill are looked at after the wait, so a change during the round trip decides the
// result. An empty string means success.
eng::Routine LocalMobileAds::AfterLatency(std::function<void(const std::string&)> fn) {
  co_await eng::WaitRealtime(latencySeconds);
  std::string error;
  if (!engine().phone().NetworkReachable())
    error = "No network";
  else if (!LocalAdNetwork::Fill())
    error = "No fill";
  fn(error);
}

void LocalMobileAds::LoadRewardedInterstitial(const std::string& unit, RewardedLoaded done) {
  StartCoroutine(AfterLatency([this, unit, done = std::move(done)](const std::string& error) {
    std::shared_ptr<RewardedInterstitialAd> ad;
    if (error.empty()) {
      ad = std::make_shared<RewardedInterstitialAd>();
      ad->unit = unit;
    }
    Post([done, ad, error] { done(ad, error); });
  }));
}

// A null ad is ignored without a report. A refused show drops onReward and tells only the ad.
void LocalMobileAds::Show(const std::shared_ptr<RewardedInterstitialAd>& ad,
                          std::function<void()> onReward) {
  if (!ad) return;
  if (AdOnScreen() || !RewardedInterstitialPanel) {
    Post([ad] {
      if (ad->onFailedToPresent) ad->onFailedToPresent("Another ad is on screen");
    });
    return;
  }
  rewarded_ = ad;
  onReward_ = std::move(onReward);
  SetShown(RewardedInterstitialPanel, true);
  Post([ad] {
    if (ad->onPresented) ad->onPresented();
  });
  StartCoroutine(PlayRewarded(++session_));
}

eng::Routine LocalMobileAds::PlayRewarded(uint64_t session) {
  // Unscaled time keeps the video running while the game is paused.
  const double start = engine().time().unscaledTime;
  eng::Text* label = RewardedInterstitialCountdown
                         ? RewardedInterstitialCountdown->GetComponent<eng::Text>()
                         : nullptr;
  while (session == session_ && rewarded_) {
    const double elapsed = engine().time().unscaledTime - start;
    // Tested before the full length: with the default fields and WatchFull off, the ad ends unpaid
    // at 1 s and never reaches 5 s.
    if (!LocalAdNetwork::WatchFull() && elapsed >= abandonAfterSeconds) {
      FinishRewarded(false);
      co_return;
    }
    if (elapsed >= rewardedSeconds) {
      FinishRewarded(true);
      co_return;
    }
    // Rounded up: of 5 s, 0.4 s elapsed reads "5s" and 4.2 s reads "1s"; zero is never written.
    if (label)
      label->text =
          eng::Str("Reward in ", static_cast<int>(std::ceil(rewardedSeconds - elapsed)), "s");
    co_await eng::NextFrame();
  }
}

// The members are emptied before anything is posted, so the close button and the countdown cannot
// both finish one ad. Reports are queued as paid, reward, dismissed, the first two only when
// earned.
void LocalMobileAds::FinishRewarded(bool earned) {
  if (!rewarded_) return;
  auto ad = std::move(rewarded_);
  rewarded_ = nullptr;
  auto reward = std::move(onReward_);
  onReward_ = nullptr;
  SetShown(RewardedInterstitialPanel, false);
  if (earned) {
    Post([ad] {
      if (ad->onPaid) ad->onPaid(25000);
    });
    Post(std::move(reward));
  }
  Post([ad] {
    if (ad->onDismissed) ad->onDismissed();
  });
}

void LocalMobileAds::LoadAppOpen(const std::string& unit, std::map<std::string, std::string> extras,
                                 AppOpenLoaded done) {
  StartCoroutine(AfterLatency(
      [this, unit, extras = std::move(extras), done = std::move(done)](const std::string& error) {
        std::shared_ptr<AppOpenAd> ad;
        if (error.empty()) {
          ad = std::make_shared<AppOpenAd>();
          ad->unit = unit;
          ad->extras = extras;
        }
        Post([done, ad, error] { done(ad, error); });
      }));
}

void LocalMobileAds::Show(const std::shared_ptr<AppOpenAd>& ad) {
  if (!ad) return;
  if (AdOnScreen() || !AppOpenPanel) {
    Post([ad] {
      if (ad->onFailedToPresent) ad->onFailedToPresent("Another ad is on screen");
    });
    return;
  }
  appOpen_ = ad;
  SetShown(AppOpenPanel, true);
  Post([ad] {
    if (ad->onPresented) ad->onPresented();
    if (ad->onImpression) ad->onImpression();
    if (ad->onPaid) ad->onPaid("USD", 1200);
  });
  StartCoroutine(AppOpenTimer(++session_));
}

eng::Routine LocalMobileAds::AppOpenTimer(uint64_t session) {
  co_await eng::WaitRealtime(appOpenSeconds);
  // Does nothing if the ad was closed by hand or a later show has raised the counter.
  if (session == session_ && appOpen_) CloseAd();
}

bool LocalMobileAds::CloseAd() {
  if (rewarded_) {
    FinishRewarded(false);
    return true;
  }
  if (appOpen_) {
    auto ad = std::move(appOpen_);
    appOpen_ = nullptr;
    SetShown(AppOpenPanel, false);
    Post([ad] {
      if (ad->onClosed) ad->onClosed();
    });
    return true;
  }
  return false;
}

// The registered name CloseAd leads to CloseButton, which drops the bool result.
void LocalMobileAds::Register() {
  eng::Register<LocalMobileAds>("LocalMobileAds")
      .Field("RewardedInterstitialPanel", &LocalMobileAds::RewardedInterstitialPanel)
      .Field("RewardedInterstitialCountdown", &LocalMobileAds::RewardedInterstitialCountdown)
      .Field("AppOpenPanel", &LocalMobileAds::AppOpenPanel)
      .Field("latencySeconds", &LocalMobileAds::latencySeconds)
      .Field("rewardedSeconds", &LocalMobileAds::rewardedSeconds)
      .Field("abandonAfterSeconds", &LocalMobileAds::abandonAfterSeconds)
      .Field("appOpenSeconds", &LocalMobileAds::appOpenSeconds)
      .Method("CloseAd", &LocalMobileAds::CloseButton);
}

}  // namespace modique
