#pragma once
// Drag of a loose object (not a make-up tool): it follows the finger and, on release, bounces
// back beside the place it was shown at, unless it is a trigger that stays where it is dropped.

#include "engine/scene/components.h"

namespace modique {

class QuendiDrag : public eng::PointerHandler {
 public:
  bool IsTriger = false;

  void Awake() override;
  void OnEnable() override;
  void OnPointerDown(eng::Vec3 world) override;
  void OnDrag(eng::Vec3 world) override;
  void OnPointerUp(eng::Vec3 world) override;

  eng::Vec3 remembered() const { return home_; }

 private:
  eng::Vec3 home_, offset_;
};

}  // namespace modique
