#pragma once
// The hub's daily reward: once a second it checks whether a new day has been counted, and then
// opens the pop-up that pays the day's item, its coins, or both, one press of the collect
// button at a time.

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class DailyRewardTimer;
class LockedItemManager;

class DailyRewardManager : public eng::Component {
 public:
  eng::SceneObject* Timer_ = nullptr;             // carries the DailyRewardTimer
  eng::SceneObject* lockedItemManager = nullptr;  // carries the LockedItemManager
  eng::SceneObject* dailyRewardPopup = nullptr;
  eng::SceneObject* whiteBackgroundImage = nullptr;
  eng::SceneObject* gemImage = nullptr;
  eng::SceneObject* sunshineImage = nullptr;
  eng::SceneObject* slider = nullptr;
  eng::SceneObject* needMoreGemsPopup = nullptr;  // the free-coins offer
  std::vector<eng::SceneObject*> giftImage;       // one per calendar day
  eng::SceneObject* gemsText = nullptr;
  eng::SceneObject* popupItemImage = nullptr;
  eng::SceneObject* confetti = nullptr;
  bool isItemAvailable = false;
  bool gemsCollected = false;
  bool itemCollected = false;
  eng::SceneObject* itemToCollect = nullptr;
  int daysPassed = 0;
  int dailyRewardCollectedDay = -1;
  int gemAmountToGive = 0;
  int dayPassed1_7 = 0;

  void Start() override;

  void CollectButton();
  void Give50Gems();

  // Marks the day as used and opens its pop-up.
  void ShowDailyReward();

  static void Register();

 private:
  eng::Routine CheckEverySecond();
  void CheckForNewDay();
  void ChoosePayout();
  void TakeItemFromTier(int preferred);
  void ShowCoins();
  void ClosePopup();
  void HideGift();
  DailyRewardTimer* timer() const;
  LockedItemManager* tiers() const;
};

}  // namespace modique
