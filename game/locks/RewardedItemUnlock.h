#pragma once
// A wardrobe item unlocked by rewarded videos: for this screen only, for good after one video,
// for good after a count of videos per item, or through a shared count that grants the next
// item of a LockItemsHandler list every NumberofVideo videos. Sits on the item's lock overlay.

#include <string>

#include "core/GameComponent.h"
#include "services/AdTypes.h"

namespace modique {

enum class RewardedVideoType {
  TempUnlock = 0,
  PremanentUnlock = 1,
  VideoCountUnlock = 2,
  ImageVideoCountUnlock = 3
};

class RewardedItemUnlock : public GameComponent, public IRewardCallBack {
 public:
  bool showPopup = false;
  eng::SceneObject* confirmationPopup = nullptr;
  RewardedVideoType rewardedVideoType = RewardedVideoType::TempUnlock;
  int unLockOnVideoCount = 1;
  eng::SceneObject* textToShowCount = nullptr;
  eng::SceneObject* VideoText = nullptr;
  eng::SceneObject* LockItemsHandler = nullptr;  // else the shared list
  eng::SceneObject* RewardPannelImage = nullptr;
  eng::SceneObject* RewardPannel = nullptr;
  int NumberofVideo = 5;
  int Remainingvideo = 0;

  void OnEnable() override;

  void CallRewardedVideo();
  void GiveReward() override;
  void VideoWatches();
  void EnableItemPaannel();
  void RewardedVideoFailed();

  static void Register();

 private:
  void Unlock();  // the parent takes taps, the overlay goes
  std::string Key() const { return object()->name; }
  eng::SceneObject* CountLabel() const;
  eng::SceneObject* SharedLabel() const;
  void ShowCount(const std::string& text);
  void ShowShared(const char* separator);
};

}  // namespace modique
