/*
 * Gives away wardrobe items one at a time, in list order, and records each gift in the store.
 * Grant walks three parallel lists, where index i is one entry, and stops at the first entry whose
 * chosen key still reads 0. It then does the storing, the picture and panel, and the opening of
 * the tap target in one pass. Awake publishes a handler as Instance when none is set, so callers
 * without a direct reference can reach it.
 */
#include "locks/LockItemsHandler.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "locks/LockParts.h"

namespace modique {

eng::InstanceSlot<LockItemsHandler> LockItemsHandler::Instance;

void LockItemsHandler::Awake() {
  if (!Instance) Instance = this;
}

void LockItemsHandler::CheckContent(std::vector<std::string>* faults) const {
  const std::string at = object() ? object()->Path() : std::string("LockItemsHandler");
  if (Lockitem.size() < Lockiteminnerobject.size() ||
      DressSprites.size() < Lockiteminnerobject.size())
    faults->push_back(at + ": LockItemsHandler has " + std::to_string(Lockiteminnerobject.size()) +
                      " overlays but " + std::to_string(Lockitem.size()) + " items and " +
                      std::to_string(DressSprites.size()) + " pictures");
}

int LockItemsHandler::Grant(bool byOverlayKey, eng::SceneObject* panel,
                            eng::SceneObject* panelImage) {
  // The overlay list sets the length, and the other two lists are bounds-checked against it. With
  // 3 overlays and 2 items, i = 2 gets a null item and is skipped.
  const size_t n = Lockiteminnerobject.size();
  for (size_t i = 0; i < n; ++i) {
    eng::SceneObject* overlay = Lockiteminnerobject[i];
    eng::SceneObject* item = i < Lockitem.size() ? Lockitem[i] : nullptr;
    if (!overlay || !item) continue;
    if (store().ReadInt(byOverlayKey ? overlay->name : item->name) != 0) continue;
    // Both keys are written whichever one was tested, so a later call that tests the other key
    // also passes over this entry.
    store().WriteInt(overlay->name, 1);
    store().WriteInt(item->name, 1);
    eng::LogLine(overlay->name, "valuee");
    if (panelImage && i < DressSprites.size())
      if (auto* img = panelImage->GetComponent<eng::Image>()) img->SetPicture(DressSprites[i]);
    if (panel) panel->SetActive(true);
    if (eng::SceneObject* parent = overlay->parent()) {
      locks::SetButton(parent, true);
      if (auto* box = parent->GetComponent<eng::BoxArea>()) box->enabled = true;
    }
    overlay->SetActive(false);
    return static_cast<int>(i);
  }
  return -1;
}

void LockItemsHandler::Register() {
  eng::Register<LockItemsHandler>("LockItemsHandler")
      .Field("Lockitem", &LockItemsHandler::Lockitem)
      .Field("DressSprites", &LockItemsHandler::DressSprites)
      .Field("Lockiteminnerobject", &LockItemsHandler::Lockiteminnerobject);
  eng::Registry::Get().AddStatic("LockItemsHandler", "Instance", [] {
    return eng::FieldValue(LockItemsHandler::Instance ? LockItemsHandler::Instance->object()
                                                      : nullptr);
  });
}

}  // namespace modique
