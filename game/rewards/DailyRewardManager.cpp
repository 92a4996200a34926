/*
 * Opens the daily reward pop-up and pays it out. A coroutine polls once a second; when the day
 * count differs from the stored collected day, ShowDailyReward records the day, ChoosePayout picks
 * an item and coins, and CollectButton then steps through reveal, grant and payment. The position
 * in those steps is held in isItemAvailable, itemCollected, gemsCollected and gemAmountToGive, so
 * they are reset together for each new pop-up.
 */
#include "rewards/DailyRewardManager.h"

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "frontend/CoinsText.h"
#include "frontend/MainSelection.h"
#include "rewards/DailyRewardTimer.h"
#include "rewards/LockedItemManager.h"

namespace modique {

namespace {

void Show(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// tier is the zero-based tier tried first, and coins is paid on top of the item.
struct DayPayout {
  const char* log;
  int tier;
  int coins;
};
// Indexed by the day of the cycle.
constexpr DayPayout kPayouts[7] = {
    {"nagroda 50", 0, 0},
    {"nagroda 100", 1, 0},
    {"nagroda 50 + 50gems", 0, 50},
    {"nagroda 150", 2, 0},
    {"nagroda 100 + 50gems", 1, 50},
    {"nagroda 200", 3, 0},
    {"nagroda 100 + 100gems", 1, 100},
};

}  // namespace

DailyRewardTimer* DailyRewardManager::timer() const {
  eng::SceneObject* o = Timer_ ? Timer_ : object();
  return o->GetComponent<DailyRewardTimer>();
}

LockedItemManager* DailyRewardManager::tiers() const {
  eng::SceneObject* o = lockedItemManager ? lockedItemManager : object();
  return o->GetComponent<LockedItemManager>();
}

void DailyRewardManager::Start() { StartCoroutine(CheckEverySecond()); }

eng::Routine DailyRewardManager::CheckEverySecond() {
  for (;;) {
    co_await eng::Wait(1);
    CheckForNewDay();
  }
}

void DailyRewardManager::CheckForNewDay() {
  eng::SettingsStore& st = engine().store();
  // The tier lists are updated before the day check because ShowDailyReward may pick from them in
  // the same call.
  if (auto* t = tiers()) t->UpdateItemList();
  auto* t = timer();
  if (!t) return;
  daysPassed = t->DaysPassed();
  // -1 stands for no day collected, so count 0 on a first run still differs and opens the pop-up.
  dailyRewardCollectedDay =
      st.Contains(keys::DailyRewardCollectedDay) ? st.ReadInt(keys::DailyRewardCollectedDay) : -1;
  bool congratulating = MainSelection::Instance && MainSelection::Instance->congoUnlockPanel &&
                        MainSelection::Instance->congoUnlockPanel->IsShown();
  // Tests for a different day rather than a later one, since the timer can restart its count at 0,
  // below the stored day. An unfinished tutorial or a shown congratulation panel only postpones
  // the pop-up to a later check.
  if (daysPassed >= 0 && daysPassed != dailyRewardCollectedDay &&
      st.ReadInt(keys::TutorialCompleted) == 1 && !congratulating)
    ShowDailyReward();
}

void DailyRewardManager::ShowDailyReward() {
  // Written before anything is shown: the next check a second later would otherwise open the same
  // day again and reset its progress.
  engine().store().WriteInt(keys::DailyRewardCollectedDay, daysPassed);
  itemCollected = isItemAvailable = gemsCollected = false;
  itemToCollect = nullptr;
  gemAmountToGive = 0;
  // Wraps to 0..6, so count 9 is day 2. The extra + 7 keeps a negative count in range for
  // kPayouts.
  dayPassed1_7 = ((daysPassed % 7) + 7) % 7;
  ChoosePayout();

  Show(dailyRewardPopup, true);
  Show(sunshineImage, true);
  Show(slider, true);
  for (auto* g : giftImage) Show(g, false);
  if (dayPassed1_7 < static_cast<int>(giftImage.size())) Show(giftImage[dayPassed1_7], true);
  Show(whiteBackgroundImage, false);
  Show(popupItemImage, false);
  Show(gemsText, false);
  Show(gemImage, false);

  if (slider) {
    // The slider runs from 1 to 6 over the first six days and jumps to 8 on the last.
    if (auto* s = slider->GetComponent<eng::Slider>())
      s->SetValue(static_cast<float>(dayPassed1_7 == 6 ? 8 : dayPassed1_7 + 1));
    // Moves 155 per day around the middle: day 0 is at 465, day 3 at 0 and day 6 at -465.
    slider->localPosition.x = 465.0f - 155.0f * static_cast<float>(dayPassed1_7);
  }
}

void DailyRewardManager::ChoosePayout() {
  const DayPayout& day = kPayouts[dayPassed1_7];
  eng::LogLine(day.log);
  gemAmountToGive += day.coins;
  TakeItemFromTier(day.tier);
  // With no item to give, 50 more coins replace it: day 2 pays 50 plus an item, or 100 alone.
  if (!isItemAvailable) Give50Gems();
}

// The preferred tier, else the nearest below it, else the nearest above.
void DailyRewardManager::TakeItemFromTier(int preferred) {
  LockedItemManager* t = tiers();
  if (!t) return;
  // For preferred 2 the order is 2, 1, 0 and then upwards from 3. When every tier is empty,
  // isItemAvailable stays false.
  std::vector<int> order{preferred};
  for (int r = preferred - 1; r >= 0; --r) order.push_back(r);
  for (int r = preferred + 1; r < LockedItemManager::kTiers; ++r) order.push_back(r);
  for (int r : order) {
    auto& items = t->Items(r);
    if (items.empty()) continue;
    auto& sprites = t->Sprites(r);
    if (popupItemImage && !sprites.empty())
      if (auto* img = popupItemImage->GetComponent<eng::Image>()) img->SetPicture(sprites[0]);
    itemToCollect = items[0];
    isItemAvailable = true;
    return;
  }
}

void DailyRewardManager::Give50Gems() { gemAmountToGive += 50; }

void DailyRewardManager::HideGift() {
  Show(sunshineImage, false);
  Show(slider, false);
  if (dayPassed1_7 < static_cast<int>(giftImage.size())) Show(giftImage[dayPassed1_7], false);
}

void DailyRewardManager::ShowCoins() {
  if (gemsText)
    if (auto* text = gemsText->GetComponent<eng::Text>())
      text->text = std::to_string(gemAmountToGive) + " gems!";
  Show(gemsText, true);
  Show(gemImage, true);
  // Marks the coins as shown, not as paid; the next press pays them.
  gemsCollected = true;
}

void DailyRewardManager::ClosePopup() {
  Show(dailyRewardPopup, false);
  Show(needMoreGemsPopup, true);
}

// An item with coins takes three presses: reveal the item, save it and show the coins, pay the
// coins. An item alone or coins alone take two.
void DailyRewardManager::CollectButton() {
  if (isItemAvailable && !itemCollected) {
    HideGift();
    Show(whiteBackgroundImage, true);
    Show(popupItemImage, true);
    itemCollected = true;
  } else if (isItemAvailable) {
    if (confetti)
      if (auto* p = confetti->GetComponent<eng::Particles>()) p->Play();
    // The object's name doubles as its key in the store.
    if (itemToCollect) engine().store().WriteInt(itemToCollect->name, 1);
    if (auto* t = tiers()) t->UpdateItemList();
    Show(popupItemImage, false);
    isItemAvailable = false;
    if (gemAmountToGive == 0)
      ClosePopup();
    else
      ShowCoins();
  } else if (!gemsCollected) {
    HideGift();
    Show(whiteBackgroundImage, true);
    ShowCoins();
  } else {
    const int before = engine().store().ReadInt(keys::TotalCoins);
    AddToCounter(engine().store(), keys::TotalCoins, gemAmountToGive);
    CoinsText::CountUp(engine(), before);
    gemAmountToGive = 0;
    gemsCollected = false;
    ClosePopup();
  }
}

void DailyRewardManager::Register() {
  using D = DailyRewardManager;
  eng::Register<D>("DailyRewardManager")
      .Field("Timer_", &D::Timer_)
      .Field("lockedItemManager", &D::lockedItemManager)
      .Field("dailyRewardPopup", &D::dailyRewardPopup)
      .Field("whiteBackgroundImage", &D::whiteBackgroundImage)
      .Field("gemImage", &D::gemImage)
      .Field("sunshineImage", &D::sunshineImage)
      .Field("slider", &D::slider)
      .Field("needMoreGemsPopup", &D::needMoreGemsPopup)
      .Field("giftImage", &D::giftImage)
      .Field("gemsText", &D::gemsText)
      .Field("popupItemImage", &D::popupItemImage)
      .Field("confetti", &D::confetti)
      .Field("isItemAvailable", &D::isItemAvailable)
      .Field("gemsCollected", &D::gemsCollected)
      .Field("itemCollected", &D::itemCollected)
      .Field("itemToCollect", &D::itemToCollect)
      .Field("daysPassed", &D::daysPassed)
      .Field("dailyRewardCollectedDay", &D::dailyRewardCollectedDay)
      .Field("gemAmountToGive", &D::gemAmountToGive)
      .Field("dayPassed1_7", &D::dayPassed1_7)
      .Method("CollectButton", &D::CollectButton)
      .Method("Give50Gems", &D::Give50Gems);
}

}  // namespace modique
