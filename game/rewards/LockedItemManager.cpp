/*
 * Prunes the reward pool by reading each item's unlock key from the settings store. Items and
 * Sprites map a tier index to a pair of parallel lists, and the other methods reach the eight
 * lists through them. Entry k of one list belongs to entry k of the other, so both must shrink
 * together.
 */
#include "rewards/LockedItemManager.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"

namespace modique {

// Tiers 0 to 2 are matched by case; 3, like a number outside the range, falls to the 200 list, so
// a reference is returned for any input.
std::vector<eng::SceneObject*>& LockedItemManager::Items(int tier) {
  switch (tier) {
    case 0:
      return lockedItem50;
    case 1:
      return lockedItem100;
    case 2:
      return lockedItem150;
    default:
      return lockedItem200;
  }
}

std::vector<eng::Picture>& LockedItemManager::Sprites(int tier) {
  switch (tier) {
    case 0:
      return lockedItem50Sprite;
    case 1:
      return lockedItem100Sprite;
    case 2:
      return lockedItem150Sprite;
    default:
      return lockedItem200Sprite;
  }
}

void LockedItemManager::UpdateItemList() {
  eng::SettingsStore& st = engine().store();
  for (int t = 0; t < kTiers; ++t) {
    auto& items = Items(t);
    auto& sprites = Sprites(t);
    // Walk back to front so removing one entry never skips the next.
    for (size_t k = items.size(); k-- > 0;) {
      // A null entry is kept along with its picture, since it has no name to look up.
      if (!items[k] || st.ReadInt(items[k]->name) == 0) continue;
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
      // The picture list may be shorter than the item list, hence the bounds check. With items A,
      // B, C and B owned, k = 1 goes from both lists and C moves to index 1 beside its own
      // picture.
      if (k < sprites.size()) sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
}

void LockedItemManager::CheckContent(std::vector<std::string>* faults) const {
  // Items and Sprites are non-const, so the cast lets this const check reuse them; it reads sizes
  // and changes nothing.
  auto self = const_cast<LockedItemManager*>(this);
  for (int t = 0; t < kTiers; ++t)
    if (self->Items(t).size() != self->Sprites(t).size())
      faults->push_back(object()->Path() + ": LockedItemManager tier " + std::to_string(t) +
                        " has " + std::to_string(self->Items(t).size()) + " items and " +
                        std::to_string(self->Sprites(t).size()) + " pictures");
}

void LockedItemManager::Register() {
  using L = LockedItemManager;
  eng::Register<L>("LockedItemManager")
      .Field("lockedItem50", &L::lockedItem50)
      .Field("lockedItem100", &L::lockedItem100)
      .Field("lockedItem150", &L::lockedItem150)
      .Field("lockedItem200", &L::lockedItem200)
      .Field("lockedItem50Sprite", &L::lockedItem50Sprite)
      .Field("lockedItem100Sprite", &L::lockedItem100Sprite)
      .Field("lockedItem150Sprite", &L::lockedItem150Sprite)
      .Field("lockedItem200Sprite", &L::lockedItem200Sprite)
      .Method("UpdateItemList", &L::UpdateItemList);
}

}  // namespace modique
