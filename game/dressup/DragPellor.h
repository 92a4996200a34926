#pragma once
// Drag of a make-up tool: it rides 150 screen pixels above the finger so the face under it
// stays visible, tilts like a held brush, and goes back to where the press began on release.

#include <functional>
#include <vector>

#include "engine/scene/components.h"

namespace modique {

class DragPellor : public eng::PointerHandler {
 public:
  eng::Sound toolSelected;
  // Raised after the drag's own work, for any subscriber (world point of the pointer).
  std::vector<std::function<void(eng::Vec3)>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void OnPointerDown(eng::Vec3 world) override;
  void OnDrag(eng::Vec3 world) override;
  void OnPointerUp(eng::Vec3 world) override;

  static constexpr float kRaise = 150;  // screen pixels above the pointer
  static constexpr float kTilt = 50;    // degrees while held

 private:
  eng::SceneObject* Hint() const;
  eng::SceneObject* Tutorial() const;
  bool Tilts() const;
  eng::Vec3 offset_;
};

}  // namespace modique
