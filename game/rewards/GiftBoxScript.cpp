/*
 * Runs the reward chest screen: it rolls a coin amount, opens the box, adds XP and pays the coins.
 * Control passes along coroutines and tween callbacks, from Opening through ShowGiftBoxAnimation
 * to ShowPanles, which starts both the XP steps and the coin counter; the XP steps end by showing
 * the claim button and then the Continue button. AddCoinsAsReward holds the rolled amount until
 * DoubleRewardFun replaces it with the multiplied one. The flags credited_, isDoubleReward and
 * left_ limit the chest payment, the claim and the exit to once each.
 */
#include "rewards/GiftBoxScript.h"

#include <cmath>
#include <string>

#include "core/Counters.h"
#include "core/GameManager.h"
#include "core/NumberFormat.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "rewards/CoinsGenerator.h"
#include "rewards/RewardsCommon.h"
#include "services/AdService.h"

namespace modique {

namespace chest {

// Maps a rotation to the range from -180 up to but not including 180: 190 becomes -170, and -30,
// which fmod leaves negative, goes through 330 back to -30.
float SignedAngle(float degrees) {
  float z = std::fmod(degrees, 360.f);
  if (z < 0) z += 360.f;
  return z < 180 ? z : z - 360;
}

const MultiplyThresholds* SectorAt(const std::vector<MultiplyThresholds>& sectors,
                                   float signedAngle) {
  // Both bounds are exclusive, so an angle exactly on the border of two sectors matches neither
  // and can give null; where sectors overlap, the last one wins.
  const MultiplyThresholds* hit = nullptr;
  for (const auto& s : sectors)
    if (s.min < signedAngle && signedAngle < s.max) hit = &s;
  return hit;
}

}  // namespace chest

namespace {
constexpr const char* kLevelUpText = "Congratulation you have completed level: ";
}

using rewards::SetLabel;
using rewards::Show;

void GiftBoxScript::Start() {
  attention_ = {};
  StartCoroutine(Opening());
}

// Waits, then calls the given member function; the timed steps below chain themselves through it.
eng::Routine GiftBoxScript::After(double seconds, void (GiftBoxScript::*step)()) {
  co_await eng::Wait(seconds);
  (this->*step)();
}

void GiftBoxScript::ShowBalance() {
  SetLabel(CoinBarCoinText, FormatNumber("{0:00}", engine().store().ReadInt(keys::TotalCoins)));
}

void GiftBoxScript::ShowCounter(int shown) {
  SetLabel(CoinBarCoinText, FormatNumber("{0:00}", shown));
}

eng::Routine GiftBoxScript::Opening() {
  auto& store = engine().store();
  if (auto* ads = AdService::Get()) ads->ShowInterstitial(Adspref::GameEnd);
  if (profileImge && !profilePics.empty())
    if (auto* im = profileImge->GetComponent<eng::Image>()) {
      // PicNo counts from 1, so 3 picks entry 2. Unless PicTrue is 1, entry 12 is used, and an
      // index outside the list leaves the picture alone.
      const int index = store.ReadInt(keys::PicTrue) == 1 ? store.ReadInt(keys::PicNo) - 1 : 12;
      if (index >= 0 && index < static_cast<int>(profilePics.size()))
        im->picture = profilePics[index];
    }
  if (fillbar)
    if (auto* im = fillbar->GetComponent<eng::Image>())
      im->fillAmount = static_cast<float>(store.ReadInt(keys::XpAmount)) / 100.f;
  SetLabel(LevelNo, std::to_string(store.ReadInt(keys::XplevelNo)));
  ShowBalance();

  // The level is read before AddXpAmount can raise it. A roll of 110 at level 3 makes 330, or 660
  // on a bonus level.
  AddCoinsAsReward =
      rewards::SaturatingMul(engine().random().Range(100, 119), store.ReadInt(keys::XplevelNo));
  if (store.ReadInt(keys::BonusLevel) == 1)
    AddCoinsAsReward = rewards::SaturatingMul(AddCoinsAsReward, 2);
  SetLabel(PanleCoinsText, std::to_string(AddCoinsAsReward));

  Show(CloseBox, true);
  engine().phone().Vibrate(50);
  isDoubleReward = false;
  co_await eng::Wait(1.1);
  ShowGiftBoxAnimation();
}

void GiftBoxScript::ShowGiftBoxAnimation() {
  Show(OpenBox, true);
  Show(CloseBox, false);
  // The rest of the sequence hangs on the panel's last tween callback, so without a panel
  // ShowPanles has to be called directly.
  if (!CoinsPanle) {
    ShowPanles();
    return;
  }
  eng::Tweens::Scale(CoinsPanle, 0.5f, 0.5f).SetEase(eng::Ease::OutBack).OnComplete([this] {
    if (MoveCoinsSound)
      if (auto* src = MoveCoinsSound->GetComponent<eng::AudioSource>()) src->Play();
    eng::Tweens::LocalMove(CoinsPanle, {0, 120, 0}, 0.5f)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] {
          eng::Tweens::LocalMove(CoinsPanle, {0, -40, 0}, 0.3f)
              .SetEase(eng::Ease::Linear)
              .OnComplete([this] { ShowPanles(); });
        });
  });
}

void GiftBoxScript::ShowPanles() {
  Show(shine, false);
  Show(shine1, true);
  Show(OpenBox, false);
  if (CoinsPanle) eng::Tweens::Scale(CoinsPanle, 1.f, 0.5f);
  XpValueFunc();
  // The handle is kept so that Continue can stop the count.
  counter_ = StartCoroutine(ShowCoinsAndDiamondAddingAnim());
}

void GiftBoxScript::XpValueFunc() {
  XPValue = chest::XpFor(engine().store().ReadInt(keys::XplevelNo),
                         [this](int lo, int hi) { return engine().random().Range(lo, hi); });
  SetLabel(XPValueText, ":" + std::to_string(XPValue));
  AddXpAmount();
}

void GiftBoxScript::AddXpAmount() {
  auto& store = engine().store();
  const int xp = AddToCounter(store, keys::XpAmount, XPValue);
  // 85 XP plus 30 gives 115: 15 is stored, the level goes up by one and the bar first fills to the
  // top.
  if (xp >= 100) {
    if (Congratulation_Banner) eng::Tweens::Scale(Congratulation_Banner, 1.f, 0.5f);
    StartCoroutine(After(2, &GiftBoxScript::HideCongratulationPanle));
    store.WriteInt(keys::XpAmount, xp - 100);
    // Read before the increment, because the banner names the level just completed.
    const int oldLevel = store.ReadInt(keys::XplevelNo);
    SetLabel(LevelUpTextAnimated, kLevelUpText + std::to_string(oldLevel));
    AddToCounter(store, keys::XplevelNo, 1);
    // Raised before AwardBadge is shown, as winAward tests xpcount in its OnEnable.
    AddToCounter(store, keys::xpcount, 1);
    if (fillbar)
      if (auto* im = fillbar->GetComponent<eng::Image>()) eng::Tweens::Fill(im, 1, 0.2f);
    isLevelUp = true;
    Show(AwardBadge, true);
  } else {
    isLevelUp = false;
  }
  StartCoroutine(After(0.2, &GiftBoxScript::ShowBarStatus));
}

void GiftBoxScript::HideCongratulationPanle() {
  if (Congratulation_Banner) eng::Tweens::Scale(Congratulation_Banner, 0.f, 0.1f);
}

void GiftBoxScript::ShowBarStatus() {
  auto& store = engine().store();
  if (fillbar)
    if (auto* im = fillbar->GetComponent<eng::Image>()) {
      // After a level-up the bar restarts from empty and fills to the leftover, 0.15 for 15 XP.
      // The earlier fill is killed so that it cannot overwrite the zero.
      if (isLevelUp) {
        eng::Tweens::Kill(fillbar);
        im->fillAmount = 0;
      }
      eng::Tweens::Fill(im, static_cast<float>(store.ReadInt(keys::XpAmount)) / 100.f, 0.3f);
    }
  if (XPValueText) eng::Tweens::Scale(XPValueText, 1.f, 0.5f);
  SetLabel(LevelNo, std::to_string(store.ReadInt(keys::XplevelNo)));
  StartCoroutine(After(3, &GiftBoxScript::ShowDoubleRewardBtn));
}

void GiftBoxScript::ShowDoubleRewardBtn() {
  Show(DoubleRewardBtn, true);
  if (DoubleRewardBtn && !isDoubleReward)
    attention_ = eng::Tweens::Scale(DoubleRewardBtn, 1.08f, 0.6f)
                     .SetEase(eng::Ease::InOutSine)
                     .SetLoops(-1, eng::LoopType::PingPong);
  StartCoroutine(After(2, &GiftBoxScript::ShowContinoueBtn));
}

void GiftBoxScript::ShowContinoueBtn() { Show(NothanksBtn, true); }

void GiftBoxScript::StopTween() {
  if (DoubleRewardBtn) eng::Tweens::Pause(DoubleRewardBtn);
}

eng::Routine GiftBoxScript::ShowCoinsAndDiamondAddingAnim() {
  auto& store = engine().store();
  int shown = store.ReadInt(keys::TotalCoins);
  int remaining = AddCoinsAsReward;
  Show(CoinsGenraterCanvace, true);
  Show(CoinsGenrateOb, true);
  for (;;) {
    // The count only drives the label, in steps of 2: a reward of 7 goes 7, 5, 3, 1 and stops with
    // 6 shown. CreditChest then pays the full amount and ShowBalance puts the stored total on the
    // label. coinsArrived ends the count early.
    if (remaining < 2 || CoinsGenerator::coinsArrived) {
      CreditChest();
      co_await eng::Wait(1.5);
      ShowBalance();
      co_return;
    }
    remaining -= 2;
    co_await eng::Wait(0.001);
    shown = SaturatingAdd(shown, 2);
    ShowCounter(shown);
  }
}

// Pays the chest's coins once: at the counter's end, or at Continue when it has not ended.
void GiftBoxScript::CreditChest() {
  if (credited_) return;
  credited_ = true;
  AddToCounter(engine().store(), keys::TotalCoins, AddCoinsAsReward);
  ShowBalance();
}

void GiftBoxScript::Update() {
  if (checkMultiply) CheckMultiply();
}

void GiftBoxScript::CheckMultiply() {
  SetLabel(m_rewardText, "Claim x" + std::to_string(newReward));
  const float a = chest::SignedAngle(rotator ? rotator->localRotation : 0.f);
  // With no sector hit the previous reward stands. A rotation of 350 is read as -10, so a sector
  // from -20 to 20 with multiplier 3 turns 330 coins into 990.
  if (const MultiplyThresholds* s = chest::SectorAt(thresholds, a)) {
    multiplyValue = s->multiplyValue;
    newReward = rewards::SaturatingMul(multiplyValue, AddCoinsAsReward);
  }
  eng::LogLine(a);
}

void GiftBoxScript::DoubleRewardFun() {
  if (isDoubleReward || left_) return;  // one claim per chest
  // Stopped before AddCoinsAsReward changes, or the next Update would multiply the already
  // multiplied amount.
  checkMultiply = false;
  AddCoinsAsReward = newReward;
  Show(CoinsGenraterCanvace, false);
  isDoubleReward = true;
  // The claim is added at once and does not go through CreditChest or its flag.
  AddToCounter(engine().store(), keys::TotalCoins, AddCoinsAsReward);
  if (powerPanel)
    if (auto* anim = powerPanel->GetComponent<eng::Animator>()) anim->playing = false;
  rewards::SetButtonInteractable(m_claimButton, false);
  SetLabel(PanleCoinsText, std::to_string(rewards::SaturatingMul(2, AddCoinsAsReward)));
  if (NothanksBtn)
    if (auto* label = NothanksBtn->GetComponentInChildren<eng::Text>(true))
      label->text = "Continue";
  StartCoroutine(ShowCoinsAndDiamondAddingAnimforDouble());
  ShowBalance();
  StartCoroutine(After(0.2, &GiftBoxScript::StopTween));
}

// Only brings up the second set of coin objects; the claim is already in the balance.
eng::Routine GiftBoxScript::ShowCoinsAndDiamondAddingAnimforDouble() {
  co_await eng::Wait(0.001);
  Show(CoinsGenraterCanvace1, true);
  Show(CoinsGenrateOb1, true);
  ShowBalance();
}

void GiftBoxScript::Continue() {
  if (left_) return;
  // Blocks a second press, and from here on DoubleRewardFun refuses a claim too.
  left_ = true;
  // Leaving before the counter has ended still pays what it would have paid.
  if (counter_) StopCoroutine(counter_);
  CreditChest();
  auto& store = engine().store();
  const char* statistic = engine().activeSceneName() == scenes::InternationalCelebrityPaint
                              ? keys::EarnedCoins
                              : keys::EarnedCoinsMulti;
  // Comes after CreditChest, so the doubling reaches the earned statistic and not the balance.
  if (isDoubleReward) AddCoinsAsReward = rewards::SaturatingMul(AddCoinsAsReward, 2);
  AddToCounter(store, statistic, AddCoinsAsReward);
  auto& gm = GameManager::Instance();
  gm.eventGamePlayBack = false;
  gm.GamePayBack = 0;
  gm.ScenetoLoad = scenes::EventSelection;
  engine().LoadScene(scenes::Loading2);
}

}  // namespace modique
