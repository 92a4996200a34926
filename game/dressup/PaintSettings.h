#pragma once
// The screen's paint settings: the canvases the shade buttons address (the active layer's in
// entry 0) and the design and colour choices that apply to all of them.

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace modique {

class PaintCanvas;

class PaintSettings : public eng::Component {
 public:
  std::vector<eng::SceneObject*> canvases;  // objects carrying a PaintCanvas

  // Every listed canvas shows design `index` from now on (colour mode ends for good).
  void SetPattern(int index);
  // "#rrggbb" or "#rrggbbaa"; every listed canvas is recounted against it.
  void SetPenColour(const std::string& colour);

  PaintCanvas* Canvas(int entry) const;
};

}  // namespace modique
