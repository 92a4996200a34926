#pragma once
// The wardrobe items a timed unlock or a run of rewarded videos gives away, in grant order.
// Entry i: the item (its name is its granted key), its picture, and its lock overlay (named by
// the item's unlock key, a child of what takes the item's taps).

#include <vector>

#include "core/GameComponent.h"
#include "engine/scene/components.h"
#include "engine/scene/instance.h"

namespace modique {

class LockItemsHandler : public GameComponent {
 public:
  std::vector<eng::SceneObject*> Lockitem;
  std::vector<eng::Picture> DressSprites;
  std::vector<eng::SceneObject*> Lockiteminnerobject;

  static eng::InstanceSlot<LockItemsHandler> Instance;

  void Awake() override;
  void CheckContent(std::vector<std::string>* faults) const override;

  // Grants the first entry whose key holds 0 — the item's key, or the overlay's with
  // `byOverlayKey` — showing its picture on `panel`. The entry's index, or -1 when every item
  // is already granted.
  int Grant(bool byOverlayKey, eng::SceneObject* panel, eng::SceneObject* panelImage);

  static void Register();
};

}  // namespace modique
