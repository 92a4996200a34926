#include "dressup/ShadeSetLock.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/time/tween.h"
#include "frontend/GetLevelGif.h"

namespace modique {

void ShadeSetLock::Awake() {
  if (reward >= 1 && reward <= static_cast<int>(badges.size()))
    if (auto* badge = object()->FindChild("Badge"))
      if (auto* img = badge->GetComponent<eng::Image>()) img->picture = badges[reward - 1];
  Refresh();
}

// The flags are written on the hub, so a check each time the grid shows is enough.
void ShadeSetLock::OnEnable() { Refresh(); }

void ShadeSetLock::Refresh() {
  const bool open = ShadeSetUnlocked(engine().store(), reward - 1);
  if (auto* parent = object()->parent())
    if (auto* b = parent->GetComponent<eng::Button>()) b->interactable = open;
  // Hidden, the veil no longer counts as a lock for the looks either.
  if (open) object()->SetActive(false);
}

void ShadeSetLock::Refuse() {
  ++refused;
  if (auto* badge = object()->FindChild("Badge")) {
    badge->localScale = {1.2f, 1.2f, 1};
    eng::Tweens::Scale(badge, 1.0f, 0.25f);
  }
}

void ShadeSetLock::Register() {
  using L = ShadeSetLock;
  eng::Register<L>("ShadeSetLock")
      .Field("reward", &L::reward)
      .Field("badges", &L::badges)
      .Field("refused", &L::refused)
      .Method("Refuse", &L::Refuse);
}

}  // namespace modique
