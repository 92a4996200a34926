#pragma once
// The level-end chest of the event flow: the lid opens, the coin reward (growing with the
// experience level) counts into the balance, experience fills the bar and may raise the level,
// and a needle swings over the multiplier dial until a rewarded video claims the reward
// multiplied by the sector under it. Continue leaves for the event hub through "Loading2".

#include <vector>

#include "engine/scene/components.h"
#include "engine/time/tween.h"

namespace modique {

// One sector of the dial, in signed degrees (−180..180), bounds excluded.
struct MultiplyThresholds {
  float min = 0;
  float max = 0;
  int multiplyValue = 0;
};

// The pure rules of the chest, kept apart so they can be tested on their own.
namespace chest {
// The needle's angle (any degrees) as the dial reads it: 0..360 mapped to −180..180.
float SignedAngle(float degrees);
// The last sector holding `signedAngle` strictly inside its bounds, or null.
const MultiplyThresholds* SectorAt(const std::vector<MultiplyThresholds>& sectors,
                                   float signedAngle);
// Experience a chest gives at `level`, drawing from `draw(lo, hi)` above level 4.
template <class Draw>
int XpFor(int level, Draw draw) {
  if (level <= 1) return 100;
  if (level <= 4) return 75;
  return draw(50, 99);
}
}  // namespace chest

class GiftBoxScript : public eng::Component {
 public:
  // ---- behaviour ----
  int AddCoinsAsReward = 0;  // the chest's reward; the multiplied reward after a claim
  bool isDoubleReward = false;
  std::vector<MultiplyThresholds> thresholds;
  eng::SceneObject* rotator = nullptr;
  int multiplyValue = 0;
  int newReward = 0;
  bool checkMultiply = true;
  int XPValue = 0;
  bool isLevelUp = false;
  eng::SceneObject* powerPanel = nullptr;  // the Animator that swings the needle
  eng::SceneObject* m_rewardText = nullptr;
  eng::SceneObject* m_claimButton = nullptr;

  // ---- the panel ----
  eng::SceneObject *CloseBox = nullptr, *OpenBox = nullptr, *CoinsPanle = nullptr;
  eng::SceneObject *PanleCoinsText = nullptr, *CoinBarCoinText = nullptr, *fillbar = nullptr;
  eng::SceneObject *LevelNo = nullptr, *XPValueText = nullptr;
  eng::SceneObject *Congratulation_Banner = nullptr, *LevelUpTextAnimated = nullptr;
  eng::SceneObject *CoinsGenraterCanvace = nullptr, *CoinsGenrateOb = nullptr;
  eng::SceneObject *CoinsGenraterCanvace1 = nullptr, *CoinsGenrateOb1 = nullptr;
  eng::SceneObject* MoveCoinsSound = nullptr;
  eng::SceneObject *shine = nullptr, *shine1 = nullptr;
  eng::SceneObject *DoubleRewardBtn = nullptr, *NothanksBtn = nullptr;
  eng::SceneObject* profileImge = nullptr;
  std::vector<eng::Picture> profilePics;
  eng::SceneObject* AwardBadge = nullptr;  // winAward, shown at each level-up

  void Start() override;
  void Update() override;

  // The opening show, step by step.
  void ShowGiftBoxAnimation();
  void ShowPanles();
  void XpValueFunc();
  void AddXpAmount();
  void ShowBarStatus();
  void ShowDoubleRewardBtn();
  void ShowContinoueBtn();
  void HideCongratulationPanle();
  void StopTween();

  void CheckMultiply();
  void DoubleRewardFun();
  void Continue();
  void GetReward() {}

  // The counter has paid the chest's coins into the balance.
  bool counterCredited() const { return credited_; }

 private:
  eng::Routine Opening();
  eng::Routine ShowCoinsAndDiamondAddingAnim();
  eng::Routine ShowCoinsAndDiamondAddingAnimforDouble();
  eng::Routine After(double seconds, void (GiftBoxScript::*step)());
  void CreditChest();
  void ShowBalance();
  void ShowCounter(int shown);

  bool credited_ = false;
  bool left_ = false;
  eng::RoutineId counter_ = 0;
  eng::Tween attention_;  // the claim button's looping pulse
};

}  // namespace modique
