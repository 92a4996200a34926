#include "dressup/ItemGridLayout.h"

namespace modique {

void ItemGridLayout::Layout() {
  const int cols = columns > 0 ? columns : 1;
  const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
  const float left = -(cols - 1) * stepX / 2;
  int k = 0;
  for (const auto& child : object()->children()) {
    if (!child->activeSelf()) continue;
    const float z = child->localPosition.z;
    child->localPosition = {left + (k % cols) * stepX, top - (k / cols) * stepY, z};
    ++k;
  }
}

}  // namespace modique
