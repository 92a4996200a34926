/*
 * Sells an event for coins and keeps the parent's button in step with the stored key. SetLock
 * reads the key and either disables the button or enables it and destroys the lock. Both click
 * handlers go through Pay, which writes the key and calls SetLock again; they differ in the panel
 * shown when coins are short.
 */
#include "locks/LevelLock.h"

#include "core/Counters.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "family/SpendConfirm.h"
#include "locks/LockParts.h"

namespace modique {

namespace {

// The event button is a plain button here; whichever the parent has is switched.
void SetParentButton(eng::SceneObject* lock, bool on) {
  if (lock) locks::SetButton(lock->parent(), on);
}

}  // namespace

void LevelLock::Awake() {
  SetLock();
  locks::ShowText(textShowTextPanle, std::to_string(_CoinToUnlock));
}

// Reports a negative price with the object's path; Pay refuses to sell at such a price as well.
void LevelLock::CheckContent(std::vector<std::string>* faults) const {
  if (_CoinToUnlock < 0)
    faults->push_back(object()->Path() + ": LevelLock price " + std::to_string(_CoinToUnlock) +
                      " is below 0");
}

void LevelLock::SetLock() {
  const std::string& key = object()->name;
  const bool open = store().ReadInt(key) == 1;
  if (scene() && scene()->name() == scenes::EventSelection) {
    locks::ShowText(CoinsText, "Unlock with " + std::to_string(_CoinToUnlock) + " Gems");
    // Scale 0 hides the play button without deactivating its object.
    if (playBtn) playBtn->localScale = open ? eng::Vec3{1, 1, 1} : eng::Vec3{0, 0, 0};
  } else {
    locks::ShowText(CoinsText, std::to_string(_CoinToUnlock));
  }
  // Gives a lock seen for the first time a stored 0, leaving an existing value alone.
  if (!store().Contains(key)) store().WriteInt(key, 0);
  if (!open) {
    SetParentButton(object(), false);
    return;
  }
  SetParentButton(object(), true);
  object()->Destroy();
}

// True means no shortage message is needed, not that the event was bought: a refused price and a
// pending confirmation return it too. With a price of 100, a balance of 80 gives false, while 250
// drops to 150 once confirmed.
bool LevelLock::Pay() {
  // A price below 0 would pay the player; --check-content names it.
  if (_CoinToUnlock < 0) {
    eng::LogLine("LevelLock ", object()->name, ": price below 0; not sold");
    return true;
  }
  if (store().ReadInt(keys::TotalCoins) < _CoinToUnlock) return false;
  // The callback repeats the whole of Pay, so the balance is checked again before the coins go.
  if (!SpendConfirm::Confirmed(*this, _CoinToUnlock, [this] { Pay(); })) return true;
  AddToCounter(store(), keys::TotalCoins, -_CoinToUnlock);
  store().WriteInt(object()->name, 1);
  SetLock();
  return true;
}

void LevelLock::ShowShort(eng::SceneObject* panel, float seconds) {
  if (!panel) return;
  panel->SetActive(true);
  // Starts from nothing in width and height on each call, so the panel grows in again even if it
  // was already open.
  panel->localScale = {0, 0, 1};
  eng::Tweens::Scale(panel, 1.f, seconds);
}

void LevelLock::OnClick_Lock() {
  if (Pay()) return;
  eng::LogLine("Not Enough Coin");
  ShowShort(NeedMoreCoinsPanle, 1.f);
  engine().phone().Vibrate(50);
}

void LevelLock::OnClick_LockDiamond() {
  if (Pay()) return;
  ShowShort(hint_Panle, 0.5f);
  engine().phone().Vibrate(50);
}

void LevelLock::Register() {
  eng::Register<LevelLock>("LevelLock")
      .Field("_CoinToUnlock", &LevelLock::_CoinToUnlock)
      .Field("CoinsText", &LevelLock::CoinsText)
      .Field("NeedMoreCoinsPanle", &LevelLock::NeedMoreCoinsPanle)
      .Field("hint_Panle", &LevelLock::hint_Panle)
      .Field("textShowTextPanle", &LevelLock::textShowTextPanle)
      .Field("playBtn", &LevelLock::playBtn)
      .Method("SetLock", &LevelLock::SetLock)
      .Method("OnClick_Lock", &LevelLock::OnClick_Lock)
      .Method("OnClick_LockDiamond", &LevelLock::OnClick_LockDiamond);
}

}  // namespace modique
