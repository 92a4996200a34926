/*
 * Runs a lock overlay that is opened by watching rewarded videos. CallRewardedVideo checks the
 * network and then either shows the confirmation popup or hands this object to the ad service;
 * GiveReward leads to VideoWatches, which acts by rewardedVideoType. It opens the item at once,
 * counts videos under Key(), or counts them under a shared key and grants an item from a
 * LockItemsHandler. OnEnable reads both counts back from the store and sets the labels and the tap
 * target from them.
 */
#include "locks/RewardedItemUnlock.h"

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "frontend/CoinsText.h"
#include "locks/LockItemsHandler.h"
#include "locks/LockParts.h"
#include "rewards/AddCoinsAsReward.h"
#include "services/AdService.h"

namespace modique {

namespace {
constexpr int kCoinsPerVideo = 10;
}

// Overlays built from one prefab cannot point at their own children; a counting overlay
// without a label set shows its progress on its child "Count".
eng::SceneObject* RewardedItemUnlock::CountLabel() const {
  if (textToShowCount) return textToShowCount;
  return rewardedVideoType == RewardedVideoType::VideoCountUnlock ? object()->FindChild("Count")
                                                                  : nullptr;
}

// The same fallback for the label of the shared video count. Other types without VideoText get
// null, which ShowText accepts.
eng::SceneObject* RewardedItemUnlock::SharedLabel() const {
  if (VideoText) return VideoText;
  return rewardedVideoType == RewardedVideoType::ImageVideoCountUnlock
             ? object()->FindChild("Count")
             : nullptr;
}

void RewardedItemUnlock::ShowCount(const std::string& text) { locks::ShowText(CountLabel(), text); }

// Remainingvideo counts up, so 2 videos watched out of 5 with "/" gives "2/5" ahead of the prompt.
void RewardedItemUnlock::ShowShared(const char* separator) {
  locks::ShowText(SharedLabel(), std::to_string(Remainingvideo) + separator +
                                     std::to_string(NumberofVideo) + " \n Watch video to ");
}

void RewardedItemUnlock::OnEnable() {
  // Overlays of the shared type write the same key, so the copy held here is read afresh at each
  // showing.
  Remainingvideo = store().ReadInt(keys::WatchVideoValue);
  if (SharedLabel()) ShowShared("/");
  const int value = store().ReadInt(Key());
  // A stored 0 means no progress under this key: the item is closed to taps and the choice by type
  // below is not reached.
  if (value == 0) {
    locks::SetParentTappable(object(), false);
    ShowCount("0/" + std::to_string(unLockOnVideoCount));
    return;
  }
  switch (rewardedVideoType) {
    case RewardedVideoType::ImageVideoCountUnlock:
      locks::ShowText(SharedLabel(), "Watch Video to Unlock Item  " +
                                         std::to_string(Remainingvideo) + "/" +
                                         std::to_string(NumberofVideo));
      if (Remainingvideo >= NumberofVideo) VideoWatches();
      break;
    case RewardedVideoType::VideoCountUnlock:
      ShowCount(std::to_string(value) + "/" + std::to_string(unLockOnVideoCount));
      if (value >= unLockOnVideoCount)
        VideoWatches();
      else
        locks::SetParentTappable(object(), false);
      break;
    case RewardedVideoType::TempUnlock:
    case RewardedVideoType::PremanentUnlock:
      VideoWatches();
      break;
  }
}

void RewardedItemUnlock::CallRewardedVideo() {
  if (!engine().phone().NetworkReachable()) {
    engine().phone().Toast("No, Network Available");
    return;
  }
  // With showPopup set, no ad is requested from here; the popup is shown instead, and VideoWatches
  // hides it again when the reward has been handled.
  if (showPopup) {
    if (confirmationPopup) confirmationPopup->SetActive(true);
    return;
  }
  if (auto* ads = AdService::Get())
    ads->ShowRewarded(this);
  else
    eng::LogLine("RewardedItemUnlock: no ad service");
}

void RewardedItemUnlock::GiveReward() { VideoWatches(); }

void RewardedItemUnlock::Unlock() {
  // The item is opened first because it is reached as the parent of the overlay, which the next
  // line destroys.
  locks::SetParentTappable(object(), true);
  object()->Destroy();
}

void RewardedItemUnlock::VideoWatches() {
  eng::LogLine("Rewarded Ad Showed Give Reward");
  switch (rewardedVideoType) {
    case RewardedVideoType::TempUnlock:
      // Nothing is stored for this type, so an overlay built anew with its key still at 0 closes
      // the item again.
      Unlock();
      break;
    case RewardedVideoType::PremanentUnlock:
      store().WriteInt(Key(), 1);
      Unlock();
      break;
    case RewardedVideoType::VideoCountUnlock: {
      // With a goal of 3 and a stored 0, the first video stores 1 and shows "1/3"; the third
      // stores 3 and opens the item.
      const int value = AddToCounter(store(), Key(), 1);
      if (value >= unLockOnVideoCount)
        Unlock();
      else
        ShowCount(std::to_string(value) + "/" + std::to_string(unLockOnVideoCount));
      break;
    }
    case RewardedVideoType::ImageVideoCountUnlock:
      Remainingvideo = SaturatingAdd(Remainingvideo, 1);
      // Stored before the goal is checked, because EnableItemPaannel writes the key only after a
      // grant; without a handler or an item left to give, this value stays in the store.
      store().WriteInt(keys::WatchVideoValue, Remainingvideo);
      // Coins are paid for each video of this type, whether or not it completes a run. Without an
      // AddCoinsAsReward the balance is read before the payment, since CountUp needs the old value
      // to count from.
      if (AddCoinsAsReward::instance) {
        AddCoinsAsReward::instance->AddCoinswithDress();
      } else {
        const int before = store().ReadInt(keys::TotalCoins);
        AddToCounter(store(), keys::TotalCoins, kCoinsPerVideo);
        CoinsText::CountUp(engine(), before);
      }
      ShowShared("/");
      eng::LogLine("Remaining video ", Remainingvideo);
      eng::LogLine("Numberof video ", NumberofVideo);
      if (Remainingvideo >= NumberofVideo) {
        EnableItemPaannel();
        Remainingvideo = 0;
        locks::ShowText(SharedLabel(),
                        "0/" + std::to_string(NumberofVideo) + " \n Watch video to ");
      }
      break;
  }
  if (showPopup && confirmationPopup) confirmationPopup->SetActive(false);
}

void RewardedItemUnlock::EnableItemPaannel() {
  // A handler set on this overlay is preferred to the shared Instance. The class name is qualified
  // because the field LockItemsHandler hides it inside this class.
  modique::LockItemsHandler* h =
      LockItemsHandler ? LockItemsHandler->GetComponent<modique::LockItemsHandler>() : nullptr;
  if (!h) h = modique::LockItemsHandler::Instance.get();
  if (!h) {
    eng::LogLine("RewardedItemUnlock: no item list");
    return;
  }
  // With every item granted the counter keeps its value.
  if (h->Grant(/*byOverlayKey=*/true, RewardPannel, RewardPannelImage) < 0) return;
  // Reached only after a grant, so the next run of videos starts from 0 in the field, the store
  // and the label alike.
  Remainingvideo = 0;
  store().WriteInt(keys::WatchVideoValue, 0);
  ShowShared(" / ");
}

// A failed video changes no count and no lock, and a confirmation popup that is open stays open.
void RewardedItemUnlock::RewardedVideoFailed() {
  engine().phone().Toast("Rewarded Video Ad Failed");
}

void RewardedItemUnlock::Register() {
  eng::Register<RewardedItemUnlock>("RewardedItemUnlock")
      .Field("showPopup", &RewardedItemUnlock::showPopup)
      .Field("confirmationPopup", &RewardedItemUnlock::confirmationPopup)
      .EnumField("rewardedVideoType", &RewardedItemUnlock::rewardedVideoType,
                 {"TempUnlock", "PremanentUnlock", "VideoCountUnlock", "ImageVideoCountUnlock"})
      .Field("unLockOnVideoCount", &RewardedItemUnlock::unLockOnVideoCount)
      .Field("textToShowCount", &RewardedItemUnlock::textToShowCount)
      .Field("VideoText", &RewardedItemUnlock::VideoText)
      .Field("LockItemsHandler", &RewardedItemUnlock::LockItemsHandler)
      .Field("RewardPannelImage", &RewardedItemUnlock::RewardPannelImage)
      .Field("RewardPannel", &RewardedItemUnlock::RewardPannel)
      .Field("NumberofVideo", &RewardedItemUnlock::NumberofVideo)
      .Field("Remainingvideo", &RewardedItemUnlock::Remainingvideo)
      .Method("CallRewardedVideo", &RewardedItemUnlock::CallRewardedVideo)
      .Method("GiveReward", &RewardedItemUnlock::GiveReward)
      .Method("VideoWatches", &RewardedItemUnlock::VideoWatches)
      .Method("EnableItemPaannel", &RewardedItemUnlock::EnableItemPaannel)
      .Method("RewardedVideoFailed", &RewardedItemUnlock::RewardedVideoFailed);
}

}  // namespace modique
