/*
 * Takes a button press through a network check and an optional confirmation popup to a rewarded
 * video, then raises the bound calls and code listeners when the reward arrives. The component
 * passes itself to the ad service as the reward callback, so GiveReward is the way back in.
 */
#include "services/RewardedAdButton.h"

#include <exception>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/BoundCalls.h"

namespace modique {

// Exceptions stop here, so a throwing bound call or listener does not reach whoever dispatched the
// press.
void RewardedAdButton::CallRewardedVideo() {
  try {
    if (!engine().phone().NetworkReachable()) {
      engine().phone().Toast("No, Network Available");
      InvokeBoundCalls(*this, OnWatchVideoFailed, failedListeners);
      return;
    }
    // The request now waits for ConfirmWatch. With the flag set but no popup assigned, the video
    // is requested directly.
    if (showConfirmation && confirmationPopup) {
      confirmationPopup->SetActive(true);
      return;
    }
    RequestVideo();
  } catch (const std::exception& e) {
    eng::LogLine("RewardedAdButton: ", e.what());
  } catch (...) {
  }
}

void RewardedAdButton::ConfirmWatch() {
  try {
    RequestVideo();
  } catch (...) {
  }
}

// The request is reported before the ad service is looked up, so it counts even when there is no
// service to show a video.
void RewardedAdButton::RequestVideo() {
  if (auto* analytics = AnalyticsService::Get())
    analytics->ReportAdEvent(AdType::Rewarded, AdAction::Request);
  if (auto* ads = AdService::Get()) ads->ShowRewarded(this);
}

void RewardedAdButton::GiveReward() {
  try {
    InvokeBoundCalls(*this, OnWatchVideoSuccess, successListeners);
    if (rewardIndex == 0) eng::LogLine("Set rewarded here for index 0");
    // ConfirmWatch leaves the popup open; it is closed here, after the success calls have run.
    if (showConfirmation && confirmationPopup) confirmationPopup->SetActive(false);
  } catch (const std::exception& e) {
    eng::LogLine("RewardedAdButton: ", e.what());
  } catch (...) {
  }
}

void RewardedAdButton::Register() {
  eng::Register<RewardedAdButton>("RewardedAdButton")
      .Field("showConfirmation", &RewardedAdButton::showConfirmation)
      .Field("confirmationPopup", &RewardedAdButton::confirmationPopup)
      .Field("rewardIndex", &RewardedAdButton::rewardIndex)
      .Field("OnWatchVideoSuccess", &RewardedAdButton::OnWatchVideoSuccess)
      .Field("OnWatchVideoFailed", &RewardedAdButton::OnWatchVideoFailed)
      .Method("CallRewardedVideo", &RewardedAdButton::CallRewardedVideo)
      .Method("ConfirmWatch", &RewardedAdButton::ConfirmWatch);
}

}  // namespace modique
