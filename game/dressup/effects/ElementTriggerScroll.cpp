/*
 * Tests each active item's box against the viewport's vertical extent on every update and switches
 * the two hints to match.
 */
#include "dressup/effects/ElementTriggerScroll.h"

#include "engine/scene/components.h"

namespace modique {

void ElementTriggerScroll::Update() {
  if (!content) return;
  eng::SceneObject* view = viewport ? viewport : object();
  float half = 0;
  if (auto* sv = view->GetComponent<eng::ScrollView>())
    half = sv->size.y / 2;
  else if (auto* m = view->GetComponent<eng::Mask>())
    half = m->size.y / 2;
  // The size is in the view's own units, while the positions compared below are in world units.
  half *= view->LossyScale().y;
  const float mid = view->Position().y;
  bool above = false, below = false;
  for (const auto& child : content->children()) {
    auto* box = child->GetComponent<eng::BoxArea>();
    if (!box || !child->activeSelf()) continue;
    const float y = child->LocalToWorld({box->offset.x, box->offset.y, 0}).y;
    // With mid 0 and half 100, an item at 120 sets above and one at -130 sets below; one exactly
    // on an edge sets neither.
    if (y > mid + half)
      above = true;
    else if (y < mid - half)
      below = true;
  }
  if (Top && Top->activeSelf() != above) Top->SetActive(above);
  if (Bottom && Bottom->activeSelf() != below) Bottom->SetActive(below);
}

}  // namespace modique
