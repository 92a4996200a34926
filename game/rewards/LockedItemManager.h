#pragma once
// The wardrobe items a daily reward may give, in four tiers (50, 100, 150, 200). Each entry is a
// hidden stand-in named by the item's unlock key, beside the item's picture at the same index.

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class LockedItemManager : public eng::Component {
 public:
  std::vector<eng::SceneObject*> lockedItem50, lockedItem100, lockedItem150, lockedItem200;
  std::vector<eng::Picture> lockedItem50Sprite, lockedItem100Sprite, lockedItem150Sprite,
      lockedItem200Sprite;

  // Drops every owned item (its key non-zero) from all four tiers, pictures with them.
  void UpdateItemList();

  static constexpr int kTiers = 4;
  std::vector<eng::SceneObject*>& Items(int tier);
  std::vector<eng::Picture>& Sprites(int tier);

  void CheckContent(std::vector<std::string>* faults) const override;
  static void Register();
};

}  // namespace modique
