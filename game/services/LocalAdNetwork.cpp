/*
 * Plays the part of an ad network inside the game. A load waits out the latency, then succeeds or
 * fails by network and fill, and showing an ad switches a scene panel on. Interstitial and
 * rewarded ads share onScreen_, so only one of them is up at a time, and each showing uses up the
 * loaded ad. Results go back to the listener through Report, which posts them to the engine.
 */
#include "services/LocalAdNetwork.h"

#include <cmath>

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

eng::InstanceSlot<LocalAdNetwork> LocalAdNetwork::instance;

namespace {
// Settings shared by the whole process, so they can be changed with no instance alive and outlast
// one.
struct World {
  bool fill = true;
  bool watchFull = true;
  double latency = -1;  // < 0: the configured latency
};
World& world() {
  static World w;
  return w;
}
// Panels are optional: a null one is skipped and the ad logic runs on without it.
void Show(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void LocalAdNetwork::SetFill(bool fill) {
  // Must be read before the new value is stored. It is true only for a change from off to on, so
  // setting fill on twice reports fillRestored once.
  bool restored = fill && !world().fill;
  world().fill = fill;
  if (!instance) return;
  if (!fill) {
    // The stock goes with the fill; ads come back through new loads.
    instance->interstitialLoaded_ = false;
    // Loss of availability is reported only if a rewarded ad was in stock. A loaded banner is left
    // alone.
    if (instance->rewardedLoaded_) instance->Report(instance->listener.rewardedAvailability, false);
    instance->rewardedLoaded_ = false;
  }
  if (restored) instance->Report(instance->listener.fillRestored);
}
bool LocalAdNetwork::Fill() { return world().fill; }
void LocalAdNetwork::SetWatchFull(bool full) { world().watchFull = full; }
bool LocalAdNetwork::WatchFull() { return world().watchFull; }
void LocalAdNetwork::SetLatency(double seconds) { world().latency = seconds; }
void LocalAdNetwork::ResetWorld() { world() = World{}; }

double LocalAdNetwork::Latency() const {
  // Zero counts as an override and means no wait; only a negative value falls back to the
  // component's latency.
  return world().latency >= 0 ? world().latency : latencySeconds;
}

void LocalAdNetwork::Awake() {
  if (instance && instance.get() != this) {
    object()->Destroy();
    return;
  }
  instance = this;
  // The component's own value serves as the default when the configuration has none.
  latencySeconds = static_cast<float>(config::Number(engine(), "adLatencySeconds", latencySeconds));
  rewardedSeconds = config::Int(engine(), "rewardedVideoSeconds", rewardedSeconds);
  Show(BannerPanel, false);
  Show(InterstitialPanel, false);
  Show(RewardedPanel, false);
}

// Posts the callback instead of calling it, so the listener does not run in the middle of a state
// change here. The callback is copied, and self is only compared with the slot: if this component
// has been replaced or is gone by then, the report is dropped.
void LocalAdNetwork::Report(const std::function<void()>& fn) {
  if (!fn) return;
  LocalAdNetwork* self = this;
  engine().Post([self, fn] {
    if (instance.get() == self) fn();
  });
}

void LocalAdNetwork::Report(const std::function<void(const std::string&)>& fn,
                            const std::string& error) {
  if (!fn) return;
  LocalAdNetwork* self = this;
  engine().Post([self, fn, error] {
    if (instance.get() == self) fn(error);
  });
}

void LocalAdNetwork::Report(const std::function<void(bool)>& fn, bool value) {
  if (!fn) return;
  LocalAdNetwork* self = this;
  engine().Post([self, fn, value] {
    if (instance.get() == self) fn(value);
  });
}

void LocalAdNetwork::SetNetworkData(const std::string& unit, const std::string& data) {
  eng::LogLine("Ad network data for ", unit, ": ", data);
}

void LocalAdNetwork::ClickBanner() {
  Report(listener.bannerClicked);
  Report(listener.bannerPresented);
  Report(listener.bannerLeftApplication);
  Report(listener.bannerDismissed);
}

void LocalAdNetwork::ClickInterstitial() {
  // A click counts only while the interstitial is up.
  if (onScreen_ == OnScreen::Interstitial) Report(listener.interstitialClicked);
}

eng::Routine LocalAdNetwork::LoadAfterLatency(Unit unit) {
  co_await eng::WaitRealtime(Latency());
  std::string error;
  // Network and fill are read after the wait, so a change made during the load decides its result.
  // With both missing, "No network" is reported.
  if (!engine().phone().NetworkReachable())
    error = "No network";
  else if (!Fill())
    error = "No fill";
  switch (unit) {
    case Unit::Banner:
      // The loading flag is cleared on success and failure alike; left set, it would block each
      // later load of this unit.
      bannerLoading_ = false;
      if (error.empty()) {
        bannerLoaded_ = true;
        Report(listener.bannerLoaded);
      } else {
        Report(listener.bannerFailed, error);
      }
      break;
    case Unit::Interstitial:
      interstitialLoading_ = false;
      if (error.empty()) {
        interstitialLoaded_ = true;
        Report(listener.interstitialLoaded);
      } else {
        Report(listener.interstitialFailed, error);
      }
      break;
    case Unit::Rewarded:
      rewardedLoading_ = false;
      if (error.empty()) {
        rewardedLoaded_ = true;
        Report(listener.rewardedAvailability, true);
      } else {
        // The rewarded unit reports a failed load as "not available", without the error text.
        Report(listener.rewardedAvailability, false);
      }
      break;
  }
}

// ---- banner ----

void LocalAdNetwork::LoadBanner() {
  // A repeated request while an ad is loaded or loading is ignored without a report.
  if (bannerLoaded_ || bannerLoading_) return;
  bannerLoading_ = true;
  StartCoroutine(LoadAfterLatency(Unit::Banner));
}

void LocalAdNetwork::DisplayBanner() {
  // The wish is remembered even while a hold keeps the panel off, so ReleaseBannerHold can bring
  // the banner up later.
  if (bannerLoaded_) bannerWanted_ = true;
  Show(BannerPanel, bannerWanted_ && bannerHolds_ == 0);
}

void LocalAdNetwork::HideBanner() {
  bannerWanted_ = false;
  Show(BannerPanel, false);
}

void LocalAdNetwork::DestroyBanner() {
  bannerWanted_ = false;
  Show(BannerPanel, false);
  // Unlike HideBanner this also gives up the loaded banner, so LoadBanner starts a new load.
  bannerLoaded_ = false;
}

void LocalAdNetwork::HoldBannerOff() {
  // Holds are counted so that they can overlap: after two holds, one release leaves 1 and the
  // banner stays off; the second leaves 0 and a wanted banner returns.
  ++bannerHolds_;
  Show(BannerPanel, false);
}

void LocalAdNetwork::ReleaseBannerHold() {
  // A release without a hold is ignored, so the count cannot fall below zero and cancel a later
  // hold.
  if (bannerHolds_ > 0) --bannerHolds_;
  Show(BannerPanel, bannerWanted_ && bannerHolds_ == 0);
}

bool LocalAdNetwork::BannerShown() const { return BannerPanel && BannerPanel->activeSelf(); }

// ---- interstitial ----

void LocalAdNetwork::LoadInterstitial() {
  if (interstitialLoaded_ || interstitialLoading_) return;
  interstitialLoading_ = true;
  StartCoroutine(LoadAfterLatency(Unit::Interstitial));
}

bool LocalAdNetwork::InterstitialReady() const { return interstitialLoaded_ && Fill(); }

void LocalAdNetwork::ShowInterstitial() {
  if (!InterstitialReady()) {
    Report(listener.interstitialShowFailed, "Interstitial not ready");
    return;
  }
  // Refused before the stock is touched, so the loaded ad can still be shown later.
  if (onScreen_ != OnScreen::None) {
    Report(listener.interstitialShowFailed, "Another ad is on screen");
    return;
  }
  interstitialLoaded_ = false;
  onScreen_ = OnScreen::Interstitial;
  Show(InterstitialPanel, true);
  Report(listener.interstitialOpened);
  Report(listener.interstitialShown);
}

// ---- rewarded ----

void LocalAdNetwork::LoadRewarded() {
  if (rewardedLoaded_ || rewardedLoading_) return;
  rewardedLoading_ = true;
  StartCoroutine(LoadAfterLatency(Unit::Rewarded));
}

bool LocalAdNetwork::RewardedReady() const { return rewardedLoaded_ && Fill(); }

void LocalAdNetwork::ShowRewarded() {
  if (!RewardedReady()) {
    Report(listener.rewardedShowFailed, "Rewarded video not ready");
    return;
  }
  if (onScreen_ != OnScreen::None) {
    Report(listener.rewardedShowFailed, "Another ad is on screen");
    return;
  }
  rewardedLoaded_ = false;
  Report(listener.rewardedAvailability, false);
  // Set before the routine starts, because the loop in PlayVideo runs only while the rewarded ad
  // is on screen.
  onScreen_ = OnScreen::Rewarded;
  Show(RewardedPanel, true);
  // Each showing has a new session number, so a routine left from an earlier one sees the
  // difference and ends.
  video_ = StartCoroutine(PlayVideo(++session_));
  Report(listener.rewardedShown);
  Report(listener.rewardedStarted);
}

eng::Routine LocalAdNetwork::PlayVideo(uint64_t session) {
  // Unscaled time lets the video run on while the game's time scale is 0.
  const double start = engine().time().unscaledTime;
  eng::Text* label = RewardedCountdown ? RewardedCountdown->GetComponent<eng::Text>() : nullptr;
  while (session == session_ && onScreen_ == OnScreen::Rewarded) {
    double elapsed = engine().time().unscaledTime - start;
    // Tested before the full length, so with WatchFull off the video ends without a reward even if
    // both limits have passed.
    if (!WatchFull() && elapsed >= abandonAfterSeconds) {
      // Cleared first, so that FinishRewarded does not stop the very routine that is calling it.
      video_ = 0;
      FinishRewarded(false);
      co_return;
    }
    if (elapsed >= rewardedSeconds) {
      video_ = 0;
      FinishRewarded(true);
      co_return;
    }
    if (label) {
      // Rounded up, so the label does not reach 0 while the video runs: with 30 s in all, 1.2 s
      // elapsed leaves 28.8 and shows 29.
      int left = static_cast<int>(std::ceil(rewardedSeconds - elapsed));
      label->text = eng::Str("Reward in ", left, "s");
    }
    co_await eng::NextFrame();
  }
}

void LocalAdNetwork::FinishRewarded(bool earned) {
  // Makes a second finish harmless: the ad is closed, and a reward reported, once per showing.
  if (onScreen_ != OnScreen::Rewarded) return;
  onScreen_ = OnScreen::None;
  if (video_) {
    StopCoroutine(video_);
    video_ = 0;
  }
  Show(RewardedPanel, false);
  // The reward is posted before the closed event; an ad cut short posts only the latter.
  if (earned) {
    Report(listener.rewardedEnded);
    Report(listener.rewardEarned);
  }
  Report(listener.rewardedClosed);
}

// Returns true if an ad was closed and false if none was up. Closing a rewarded ad this way ends
// it without a reward.
bool LocalAdNetwork::CloseAd() {
  switch (onScreen_) {
    case OnScreen::Interstitial:
      onScreen_ = OnScreen::None;
      Show(InterstitialPanel, false);
      Report(listener.interstitialClosed);
      return true;
    case OnScreen::Rewarded:
      FinishRewarded(false);
      return true;
    case OnScreen::None:
      break;
  }
  return false;
}

void LocalAdNetwork::Register() {
  eng::Register<LocalAdNetwork>("LocalAdNetwork")
      .Field("BannerPanel", &LocalAdNetwork::BannerPanel)
      .Field("InterstitialPanel", &LocalAdNetwork::InterstitialPanel)
      .Field("RewardedPanel", &LocalAdNetwork::RewardedPanel)
      .Field("RewardedCountdown", &LocalAdNetwork::RewardedCountdown)
      .Field("latencySeconds", &LocalAdNetwork::latencySeconds)
      .Field("rewardedSeconds", &LocalAdNetwork::rewardedSeconds)
      .Field("abandonAfterSeconds", &LocalAdNetwork::abandonAfterSeconds)
      .Method("CloseAd", &LocalAdNetwork::CloseButton)
      .Method("ClickBanner", &LocalAdNetwork::ClickBanner)
      .Method("ClickInterstitial", &LocalAdNetwork::ClickInterstitial);
}

}  // namespace modique
