/*
 * Turns the highlights of one category's items on and off; SelectGlow leaves earlier choices lit,
 * so a caller moving the choice runs ClearGlows on the same list first.
 */
#include "dressup/DressUpGlows.h"

#include "dressup/DressUpFigure.h"

namespace modique {

void ClearGlows(const std::vector<eng::SceneObject*>& glows) {
  for (auto* g : glows) {
    SetShown(g, false);
    if (g) SetShown(g->Child(0), true);
  }
}

void SelectGlow(const std::vector<eng::SceneObject*>& glows, int num) {
  if (num < 1 || num > static_cast<int>(glows.size())) return;
  eng::SceneObject* g = glows[static_cast<size_t>(num - 1)];
  SetShown(g, true);
  if (g) SetShown(g->Child(0), false);
}

}  // namespace modique
