/*
 * Previews skin tones and moves them from locked to owned to selected. ChangeSkin is the centre:
 * it records the previewed tone in PlayerClick and sets the buttons from the stored keys. BuyTone,
 * GiveReward and SelectTone first write the store for PlayerClick and then call ChangeSkin again,
 * so the panel follows what was saved.
 */
#include "locks/CharacterCustom.h"

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "family/SpendConfirm.h"
#include "frontend/MainSelection.h"
#include "locks/LockParts.h"
#include "services/AdService.h"

namespace modique {

namespace {

void Show(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Tone 3 costs 20000 and tone 4 costs 40000; the 0 for other tones makes ChangeSkin offer the
// video instead of Buy.
int CharacterCustom::PriceOf(int tone) { return tone == 3 ? 20000 : tone == 4 ? 40000 : 0; }

void CharacterCustom::ShowGlow(int tone, bool on) {
  if (tone >= 0 && tone < static_cast<int>(Glow.size())) Show(Glow[tone], on);
}

void CharacterCustom::OnEnable() {
  // Tone 0 is marked owned at each opening, so it never asks for coins or a video.
  store().WriteInt(keys::Skin(0), 1);
  const int selected = store().ReadInt(keys::selectedskin);
  for (int t = 0; t < static_cast<int>(Glow.size()); ++t) ShowGlow(t, t == selected);
  ChangeSkin(selected);
  // Sets these buttons outright for the stored tone, because ChangeSkin returns before touching
  // them when the index is out of range.
  Show(WatchAd, false);
  Show(Select, false);
  Show(Selected, true);
}

void CharacterCustom::ChangeSkin(int index) {
  if (index < 0 || index >= static_cast<int>(SkinSprites.size())) {
    eng::LogLine("CharacterCustom: tone ", index, " is not in the list of ", SkinSprites.size());
    return;
  }
  if (Face)
    if (auto* img = Face->GetComponent<eng::Image>()) img->SetPicture(SkinSprites[index]);
  PlayerClick = index;
  // An owned tone needs neither Buy nor WatchAd; it shows Selected if it is the stored choice,
  // otherwise Select.
  if (store().ReadInt(keys::Skin(index)) == 1) {
    Show(WatchAd, false);
    Show(Buy, false);
    const bool isSelected = index == store().ReadInt(keys::selectedskin);
    if (isSelected) ShowGlow(index, true);
    Show(Select, !isSelected);
    Show(Selected, isSelected);
    return;
  }
  price = PriceOf(index);
  if (price > 0) {
    if (Buy) locks::ShowText(Buy->Child(0), std::to_string(price));
    Show(Buy, true);
    Show(WatchAd, false);
  } else {
    Show(Buy, false);
    Show(WatchAd, true);
  }
  Show(Select, false);
  Show(Selected, false);
}

void CharacterCustom::SelectTone() {
  // The old highlight must go off before selectedskin is overwritten, since that key tells which
  // one is lit. ChangeSkin then lights the new one.
  ShowGlow(store().ReadInt(keys::selectedskin), false);
  store().WriteInt(keys::selectedskin, PlayerClick);
  ChangeSkin(PlayerClick);
  eng::LogLine("selected skin ", PlayerClick);
  if (MainSelection::Instance) MainSelection::Instance->ChangeSkin();
}

void CharacterCustom::BuyTone() {
  if (store().ReadInt(keys::TotalCoins) < price) return;
  // Without confirmation nothing is spent. The callback runs BuyTone from the top, so the balance
  // is compared again before coins are taken: 25000 coins less 20000 for tone 3 leaves 5000.
  if (!SpendConfirm::Confirmed(*this, price, [this] { BuyTone(); })) return;
  AddToCounter(store(), keys::TotalCoins, -price);
  store().WriteInt(keys::Skin(PlayerClick), 1);
  ChangeSkin(PlayerClick);
}

void CharacterCustom::WatchAdTone() {
  if (auto* ads = AdService::Get())
    ads->ShowRewarded(this);
  else
    eng::LogLine("CharacterCustom: no ad service");
}

// Unlocks the tone in PlayerClick at the moment the reward arrives, without selecting it; the
// player still has to press Select.
void CharacterCustom::GiveReward() {
  store().WriteInt(keys::Skin(PlayerClick), 1);
  ChangeSkin(PlayerClick);
}

void CharacterCustom::Register() {
  eng::Register<CharacterCustom>("CharacterCustom")
      .Field("Glow", &CharacterCustom::Glow)
      .Field("SkinSprites", &CharacterCustom::SkinSprites)
      .Field("Face", &CharacterCustom::Face)
      .Field("Select", &CharacterCustom::Select)
      .Field("Selected", &CharacterCustom::Selected)
      .Field("WatchAd", &CharacterCustom::WatchAd)
      .Field("Buy", &CharacterCustom::Buy)
      .Field("PlayerClick", &CharacterCustom::PlayerClick)
      .Field("price", &CharacterCustom::price)
      .Method("ChangeSkin", &CharacterCustom::ChangeSkin)
      .Method("SelectTone", &CharacterCustom::SelectTone)
      .Method("BuyTone", &CharacterCustom::BuyTone)
      .Method("WatchAdTone", &CharacterCustom::WatchAdTone)
      .Method("GiveReward", &CharacterCustom::GiveReward);
}

}  // namespace modique
