/*
 * Scrolls a list by one view height per call. Only the first active child with an enabled,
 * scrollable ScrollView is moved.
 */
#include "dressup/effects/ListPageButton.h"

#include <algorithm>

#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace modique {

void ListPageButton::Page() {
  if (!list) return;
  for (const auto& child : list->children()) {
    if (!child->activeSelf()) continue;
    auto* sv = child->GetComponent<eng::ScrollView>();
    if (!sv || !sv->enabled || !sv->scrollEnabled) continue;
    const float range = sv->ContentSize().y - sv->size.y;
    // Content that fits the view has nowhere to scroll, and a zero range would break the division
    // below.
    if (range <= 0) return;
    // The normalized position spans only the hidden part: a view of 300 over content of 900 has
    // range 600, so one page is 0.5.
    const float step = sv->size.y / range;
    sv->SetVerticalNormalized(std::clamp(sv->verticalNormalized() + (up ? step : -step), 0.f, 1.f));
    return;
  }
}

void RegisterListPaging() {
  eng::Register<ListPageButton>("ListPageButton")
      .Field("list", &ListPageButton::list)
      .Field("up", &ListPageButton::up)
      .Method("Page", &ListPageButton::Page);
}

}  // namespace modique
