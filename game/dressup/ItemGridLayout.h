#pragma once
// Lays its buttons out in rows, in sibling order, so a reordered grid shows its new order.
// Row 0 is at the top; hidden buttons keep no cell; children without a button keep their place.

#include "engine/scene/components.h"

namespace modique {

class ItemGridLayout : public eng::Component {
 public:
  int columns = 2;
  eng::Vec2 cellSize{190, 190};
  eng::Vec2 spacing{16, 16};
  float top = 0;  // local y of the first row's centre

  void Start() override { Layout(); }
  void Update() override { Layout(); }
  void Layout();
};

}  // namespace modique
