/*
 * Counts the visible buttons first, then places each by its running index, so the rows close up
 * around hidden ones.
 */
#include "dressup/ItemGridLayout.h"

#include <algorithm>

namespace modique {

void ItemGridLayout::Layout() {
  int n = 0;
  for (const auto& child : object()->children())
    if (child->activeSelf() && child->GetComponent<eng::Button>()) ++n;
  // At least one column, because k % cols and k / cols divide by it.
  const int cols = std::max(1, std::min(columns, n));
  const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
  // Centres the columns on x = 0: two cells with a step of 190 + 16 = 206 sit at -103 and 103.
  const float left = -(cols - 1) * stepX / 2;
  int k = 0;
  for (const auto& child : object()->children()) {
    if (!child->activeSelf() || !child->GetComponent<eng::Button>()) continue;
    const float z = child->localPosition.z;
    child->localPosition = {left + (k % cols) * stepX, top - (k / cols) * stepY, z};
    ++k;
  }
}

}  // namespace modique
